/*
 * Creates the GUI models, then waits for scenesReady to index the main window's chart scenes by
 * object name. Once that index has entries, lookups in window 0 are answered from it under a
 * mutex, on any thread; other windows are searched through the item tree, on the GUI thread only.
 * The free functions at the end reach the same object through the application, and give null or do
 * nothing without it.
 */
#include "core/GuiBase.h"

#include "platform/engine/IScene.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>

namespace qorvanta::ecs::gui {

GuiBase::GuiBase(QObject *parent) : QObject(parent)
{
    createModels();
    // Slots run in the order of connection, so the index is filled before postInitialize runs.
    connect(this, &GuiBase::scenesReady, this, &GuiBase::indexScenes);
    connect(this, &GuiBase::scenesReady, this, [this] { postInitialize(); });
}

GuiBase::~GuiBase()
{
    // The set does not delete its components by itself; here they go while the other members still
    // exist.
    m_models.destroyAll();
}

QQuickWindow *GuiBase::getQuickWindow(unsigned index) const
{
    // An index past the last root object yields null, as does a root that is not a window.
    return m_engine ? qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(static_cast<int>(index))) : nullptr;
}

QQuickFramebufferObject *GuiBase::getScene(const QString &name, unsigned window) const
{
    {
        // Only the GUI thread may walk the item tree, and it need not once the scenes are known.
        const std::lock_guard lock(m_scenesMutex);
        // Off the GUI thread, window 1 always gives null, and window 0 does so until the scenes
        // are indexed.
        if (QThread::currentThread() != thread() || (window == 0 && !m_scenes.isEmpty()))
            return window == 0 ? m_scenes.value(name) : nullptr;
    }
    const QQuickWindow *root = getQuickWindow(window);
    return root ? root->findChild<QQuickFramebufferObject *>(name) : nullptr;
}

ISDKScene *GuiBase::sdkScene(const QString &name) const
{
    auto *item = qobject_cast<IScene *>(getScene(name));
    return item ? item->sdkScene() : nullptr;
}

QStringList GuiBase::getDefaultLanguages() const
{
    return qApp->property("supportedLanguages").toStringList();
}

void GuiBase::clearCache()
{
    if (m_engine)
        m_engine->clearComponentCache();
}

int GuiBase::getApplicationType() const
{
    return app().applicationType();
}

QImage GuiBase::grabScreen() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

void GuiBase::setIsAdminPrivilegesEnabled(bool enabled)
{
    const QString key = QStringLiteral("Service privileges");
    // Only a repeated grant is ignored; a repeated withdrawal still removes the message and emits
    // the signal.
    if (enabled && m_isAdminPrivilegesEnabled)
        return;
    if (!enabled)
        removePermanentMessage(key);
    m_isAdminPrivilegesEnabled = enabled;
    emit isAdminPrivilegesEnabledChanged();
    if (enabled)
        addPermanentMessage(key, tr("Service privileges are granted"));
}

void GuiBase::indexScenes()
{
    const QQuickWindow *window = getQuickWindow();
    if (!window)
        return;
    const std::lock_guard lock(m_scenesMutex);
    for (QQuickFramebufferObject *scene : window->findChildren<QQuickFramebufferObject *>()) {
        m_scenes.insert(scene->objectName(), scene);
        // The name is captured now, so that the entry is found under its original key even if the
        // item is renamed later.
        connect(scene, &QObject::destroyed, this, [this, name = scene->objectName()] {
            const std::lock_guard lock(m_scenesMutex);
            m_scenes.remove(name);
        });
    }
}

} // namespace qorvanta::ecs::gui

namespace qorvanta::ecs {

ISDKScene *sdkScene(const QString &name)
{
    const gui::GuiBase *root = app().GetGui();
    return root ? root->sdkScene(name) : nullptr;
}

void showMessage(const QString &text, int liveTimeSeconds)
{
    if (gui::GuiBase *root = app().GetGui())
        root->addMessage(text, liveTimeSeconds);
}

void showPermanentMessage(const QString &key, const QString &text, bool shown)
{
    gui::GuiBase *root = app().GetGui();
    if (!root)
        return;
    if (shown)
        root->addPermanentMessage(key, text);
    else
        root->removePermanentMessage(key);
}

} // namespace qorvanta::ecs
