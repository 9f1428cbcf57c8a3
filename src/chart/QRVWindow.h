#pragma once

#include "chart/states/StateType.h"
#include "core/Jobs.h"
#include "platform/support/Timer.h"

#include <QGeoCoordinate>
#include <QQuickWindow>

class IChartCell;
class IScene;
class ISDKScene;
class ISdkManager;

namespace qorvanta::ecs::gui {

class StateMachine;

/// The root of the main window's document. It sets up the chart scenes in it, keeps them in step with the settings and
/// the ship, and carries the signals between the chart tools and the QML over the chart. GUI thread.
class QRVWindow : public QQuickWindow
{
    Q_OBJECT

public:
    /// The tools that the radial menu can offer, with the numbers of their states.
    enum RadialMenuButtons {
        ViewingState = int(StateType::Viewing),
        ERBLState = int(StateType::ERBL),
        ZoomToolState = int(StateType::ZoomTool),
        ObjectinspectorState = int(StateType::ObjectInspector),
        LoupeToolState = int(StateType::Loupe),
        UserMarkerState = int(StateType::UserMarker),
        POIState = int(StateType::POI),
        ARPAState = int(StateType::ARPA),
        Length
    };
    Q_ENUM(RadialMenuButtons)

    explicit QRVWindow(QWindow *parent = nullptr);

    /// Never null.
    StateMachine *stateMachine() const { return m_stateMachine; }
    /// Only window 0 reports on the charts in view.
    unsigned number() const { return m_number; }
    void setNumber(unsigned number) { m_number = number; }

    bool activateState(StateType state);
    Q_INVOKABLE void activateState(int state);
    Q_INVOKABLE void deactivateState();
    StateType getCurrentStateType() const;
    Q_INVOKABLE bool isStateCurrent(int state) const { return getCurrentStateType() == StateType(state); }

    /// Steps to the next chart orientation; leg-up is passed over without a voyage.
    Q_INVOKABLE void checkoutChartOrientation();
    /// NaN when there is none.
    Q_INVOKABLE double getSceneBestScale(QObject *scene) const;
    /// Keeps the content of the cell at the centre at every zoom, or stops doing so.
    Q_INVOKABLE bool setChartFixScaleEnabled(bool enabled);

    void setCursorGeoPosition(const QGeoCoordinate &position);

signals:
    /// The distance is in nautical miles.
    void cursorGeoPositionChanged(const QGeoCoordinate &coordinate, double bearingFromOwnship, double distFromOwnship);
    void showObjectSelectionMenu(QPointF pos, const QStringList &objects);
    void closeObjectSelectionMenu();
    void showEventEditWidget(QPointF pos, int number, const QString &name, const QString &text);
    void showPoiEditWidget(QPointF pos, int number);
    void openRadialMenu(QPointF pos);
    void closeRadialMenu();
    void showCustomButton(QPointF pos, const QString &text);
    void hideCustomButton();
    void showMFWIndex(uint widgetIndex);
    /// To the next larger denominator: a wider view.
    void increaseSceneScale(const QString &scene);
    void decreaseSceneScale(const QString &scene);

    // Emitted by the QML.
    void objectSelectionMenuSelected(uint index);
    void customButtonClicked();

protected slots:
    void onOpenGLContextCreated(QOpenGLContext *context);

private:
    IScene *initializeScene(const QString &name, QOpenGLContext *context);
    /// The main one, then the overview; null for one that is missing.
    std::vector<ISDKScene *> engineScenes() const;
    bool createMainSceneCustomLayers();
    bool createOverviewSceneCustomLayers();
    void loadScenesParameters();
    void followSettings();
    void restoreViews();
    void followOwnShip(ISDKScene *scene);
    template <class Strategy>
    void createMotionStrategy(IScene *scene);
    void handScenesToManagers(const ISdkManager &sdk);

    void asyncCollectSceneInfo();
    /// Records a cell in the logbook unless it is the one recorded last. Runs within the poll.
    bool writeEncUnderOwnship(const std::shared_ptr<IChartCell> &cell);

    unsigned m_number = 0;
    StateMachine *const m_stateMachine;
    IScene *m_mainScene = nullptr;
    IScene *m_overviewScene = nullptr;

    support::Timer m_pollTimer;
    /// Belongs to the poll, whose runs never overlap.
    QString m_lastWrittenCell;
    /// Waits for a running poll while the scenes still exist: they go with the base class.
    Jobs m_poll;
};

} // namespace qorvanta::ecs::gui
