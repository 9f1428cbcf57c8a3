// SKELETON
#include "chart/QRVWindow.h"

#include "core/GuiBase.h"
#include "platform/engine/IScene.h"

#include <QOpenGLContext>

namespace qorvanta::ecs::gui {

QRVWindow::QRVWindow()
{
    connect(
        this, &QQuickWindow::openglContextCreated, this,
        [this](QOpenGLContext *context) {
            for (IScene *scene : findChildren<IScene *>())
                scene->init(context);
            emit app().GetGui()->scenesReady();
        },
        Qt::QueuedConnection);
}

} // namespace qorvanta::ecs::gui
