#pragma once

#include "core/App.h"
#include "core/ComponentSet.h"
#include "core/Jobs.h"

#include <QGeoCoordinate>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <mutex>
#include <string>

class ISDKScene;
class QQmlApplicationEngine;
class QQuickFramebufferObject;
class QQuickWindow;

namespace qorvanta::ecs::gui {

class QRVWindow;

inline const QString kMainScene = QStringLiteral("main");
inline const QString kOverviewScene = QStringLiteral("overview");

/// Owns the GUI models, publishes them to QML and leads to the window and its chart scenes. It lives on the GUI
/// thread; `model`, `getScene`, `sdkScene` and the three message operations may be called from any thread.
/// The edition defines the members that name every model, and the shell those of the screen and standard display.
class GuiBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(int scaleBarRightBorderPos READ scaleBarRightBorderPos WRITE setScaleBarRightBorderPos NOTIFY
                   scaleBarRightBorderPosChanged)
    Q_PROPERTY(bool isAdminPrivilegesEnabled READ isAdminPrivilegesEnabled WRITE setIsAdminPrivilegesEnabled NOTIFY
                   isAdminPrivilegesEnabledChanged)

public:
    static constexpr int kMessageLifetimeS = 15;
    /// The lifetime of a message that stays until the operator closes it.
    static constexpr int kUntilClosed = -1;

    explicit GuiBase(QObject *parent);
    ~GuiBase() override;

    virtual bool initialize(QQmlApplicationEngine *engine);
    virtual void postInitialize();
    virtual bool activateSTDDisplay();
    virtual bool deactivateSTDDisplay();
    virtual bool initializeWindow(QQmlApplicationEngine *engine) = 0;
    virtual void shutdown();

    /// The GUI model of that class, or null.
    template <class Model>
    Model *model() const
    {
        return m_models.find<Model>();
    }

    QRVWindow *getWindow(unsigned index = 0) const;
    QQuickWindow *getQuickWindow(unsigned index = 0) const;
    QQuickFramebufferObject *getScene(const QString &name, unsigned window = 0) const;
    /// The engine's scene behind the item of that name; null, without a log line, when either is missing.
    ISDKScene *sdkScene(const QString &name = kMainScene) const;

    Q_INVOKABLE void addMessage(const QString &message, int liveTimeSeconds = kMessageLifetimeS);
    Q_INVOKABLE void addPermanentMessage(const QString &key, const QString &message);
    Q_INVOKABLE void removePermanentMessage(const QString &key);

    Q_INVOKABLE QStringList getDefaultLanguages() const;
    Q_INVOKABLE void clearCache();
    Q_INVOKABLE int getApplicationType() const;

    double scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(double factor);
    Q_INVOKABLE double dpi() const { return m_dpi; }
    void setDpi(double dpi);
    Q_INVOKABLE double screenFactor() const { return m_screenFactor; }
    Q_INVOKABLE void setScreenFactor(double factor);
    int scaleBarRightBorderPos() const { return m_scaleBarRightBorderPos; }
    void setScaleBarRightBorderPos(int position);
    void calcScaleBarRightBorderPos();
    void initializeScreen();
    void processDisplayBright();
    /// 0 when the brightness command was started.
    int setMonitorBright(double bright, const std::string &output);

    Q_INVOKABLE bool setSTDDisplayEnabled(bool enabled);
    Q_INVOKABLE bool getSTDDisplayEnabled() const;
    Q_INVOKABLE void sceneScaleChanged(const QString &scene, double scale);
    Q_INVOKABLE void scenePositionChanged(const QString &scene, const QGeoCoordinate &position);
    /// The screen as it is now, null without one. Encoding and writing it, the slow part, belongs on a worker.
    QImage grabScreen() const;
    bool isAdminPrivilegesEnabled() const { return m_isAdminPrivilegesEnabled; }
    Q_INVOKABLE void setIsAdminPrivilegesEnabled(bool enabled);

signals:
    void scenesReady();
    void scaleFactorChanged(double scaleFactor);
    void dpiChanged(double dpi);
    void scaleBarRightBorderPosChanged(int scaleBarRightBorderPos);
    void isAdminPrivilegesEnabledChanged();
    void stdDisplayEnabledChanged(bool enabled);
    void openWidget(QString widget);
    void openMenu();
    void showInfoDialog(QString text);

protected:
    ComponentSet m_models;
    bool m_isAdminPrivilegesEnabled = false;

private:
    static constexpr double kReferenceDpi = 85.0;
    static constexpr double kDefaultScreenFactor = 0.8;

    void createModels();
    void initializeModels();
    void followScreenSettings();
    void followVoyage();
    void restoreDisplayState();
    void indexScenes();
    void updateScaleFactor();
    void saveScreenSettings();

    QPointer<QQmlApplicationEngine> m_engine;
    double m_scaleFactor = 1.0;
    double m_dpi = kReferenceDpi;
    double m_screenFactor = kDefaultScreenFactor;
    int m_scaleBarRightBorderPos = 0;

    mutable std::mutex m_scenesMutex;
    QHash<QString, QQuickFramebufferObject *> m_scenes;
    Jobs m_brightnessJobs;
};

} // namespace qorvanta::ecs::gui

namespace qorvanta::ecs {

/// The GUI model of that class; null when it or the GUI root is missing.
template <class Model>
Model *guiModel()
{
    const gui::GuiBase *root = app().GetGui();
    return root ? root->model<Model>() : nullptr;
}

/// The engine's scene of that name; null when it or the GUI root is missing.
ISDKScene *sdkScene(const QString &name = gui::kMainScene);

/// Shows a timed message, if there is a GUI. Any thread.
void showMessage(const QString &text, int liveTimeSeconds = gui::GuiBase::kMessageLifetimeS);

/// Shows or removes the permanent message of that key, if there is a GUI. Any thread.
void showPermanentMessage(const QString &key, const QString &text, bool shown);

} // namespace qorvanta::ecs
