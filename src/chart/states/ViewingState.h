#pragma once

#include "chart/states/IState.h"
#include "chart/states/PickedObjects.h"
#include "platform/support/Timer.h"

#include <QEvent>
#include <QGeoCoordinate>
#include <QPointF>

#include <array>
#include <functional>

class ISDKScene;

namespace qorvanta::ecs::gui {

class QRVWindow;

/// The plain chart: pan, zoom, picking and the radial menu. It also turns mouse and touch input into clicks and drags
/// for the tools, which derive from it. GUI thread.
class ViewingState : public IState
{
    Q_OBJECT

public:
    /// The parent is the state machine.
    explicit ViewingState(QObject *parent);

    bool initialize() override;
    bool activate() override;
    void deactivate() override;
    StateType getStateType() const override { return m_stateType; }
    QString getCursorFileName() const override { return m_cursorFileName; }

    void onWheelEvent(IScene *scene, QWheelEvent *event) override;
    void onMouseEvent(IScene *scene, QMouseEvent *event) override;
    void onHoverEvent(IScene *scene, QHoverEvent *event) override;
    void onTouchEvent(IScene *scene, QTouchEvent *event) override;

protected:
    using Quadrangle = std::array<QGeoCoordinate, 4>;

    static constexpr const char *kCrossCursor = "cursor_cross.png";

    ViewingState(QObject *parent, StateType type, const QString &cursorFileName);

    // The event handlers above never pass these a null scene.
    virtual void onMousePress(IScene *scene, QMouseEvent *event);
    virtual void onMouseRelease(IScene *scene, QMouseEvent *event);
    virtual void onMouseMove(IScene *scene, QMouseEvent *event);
    /// Every drag is reported as one of the left button.
    virtual void buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position);
    /// A tap is a left click, a long press a right one.
    virtual void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position);
    virtual void processTouchZoom(IScene *scene, QTouchEvent *event);

    /// The left button on the main scene, which is all that most tools act on.
    static bool isToolInput(const IScene *scene, Qt::MouseButton button);
    /// Whether no finger is left on the scene.
    static bool endsTouch(const QTouchEvent *event);
    bool isClick(const QPointF &releasePosition) const;
    void endDrag();
    void closePopups();
    void setCursor(IScene *scene);
    void reportCursorPosition(IScene *scene, const QPointF &position);

    bool scenePosToGeoCoordinate(IScene *scene, const QPointF &position, QGeoCoordinate &coordinate) const;
    /// The corners of the rectangle between two item positions, in order around it from `start`.
    std::optional<Quadrangle> geoCorners(IScene *scene, const QPointF &start, const QPointF &end) const;
    void moveScene(ISDKScene *scene, double dx, double dy);

    bool createRectangleGeometry(IScene *scene, const QPointF &position, QGeoCoordinate &first,
                                 QGeoCoordinate &second) const;
    bool getObjectsFromScene(IScene *scene, const QPointF &position, ChartObjectList &objects) const;
    ChartObjectPtr objectUnder(IScene *scene, const QPointF &position, PickedKind kind) const;

    /// Shows the window's button. The action runs at most once, and never after the offer is withdrawn or replaced.
    void offerCustomButton(const QPointF &position, const QString &text, std::function<void()> action);
    void withdrawCustomButton();

    QRVWindow *m_sceneControls = nullptr;
    QString m_cursorFileName;
    QPointF m_pressPosition;
    /// Only the tools that need it record the held button.
    Qt::MouseButton m_pressedButton = Qt::NoButton;
    /// Half the side of the pick square, in pixels.
    unsigned m_pickRadius = 20;

private slots:
    void touchLongClick();

private:
    void onOneFinger(IScene *scene, QEvent::Type type, const QPointF &position);

    void onObjectsClicked(const ChartObjectList &objects, const QPointF &position);
    void showObjectSelectMenu();
    void onObjectSelected(unsigned index);
    void onEventClicked(const IChartObject &object, const QPointF &position);

    const StateType m_stateType;

    std::optional<QPointF> m_lastDragPosition;
    IScene *m_touchScene = nullptr;
    support::Timer m_longPressTimer;
    double m_pinchDistance = 0;

    QPointF m_menuPosition;
    ChartObjectList m_menuObjects;
    QMetaObject::Connection m_menuConnection;
    QMetaObject::Connection m_customButtonConnection;
};

} // namespace qorvanta::ecs::gui
