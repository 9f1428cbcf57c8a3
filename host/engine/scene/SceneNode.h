#pragma once

#include "host/engine/geo/Viewport.h"
#include "host/engine/scene/SparsePicture.h"

#include <QSGClipNode>

class QQuickWindow;
class QSGSimpleRectNode;

namespace host {

class PictureNode;

/// A scene in the scene graph: the chart and the overlays as two textures, each placed for the view of the moment.
/// Render thread.
class SceneNode : public QSGClipNode
{
public:
    explicit SceneNode(QQuickWindow *window);

    void setChart(const QImage &picture, const Viewport &viewport);
    void setOverlays(const SparsePicture &picture, const Viewport &viewport);
    /// `background` fills what the chart picture does not.
    void show(const Viewport &view, bool withChart, const QColor &background);

private:
    QQuickWindow *m_window;
    QSGGeometry m_clip;
    QSGSimpleRectNode *m_background;
    PictureNode *m_chart;
    PictureNode *m_overlays;
};

} // namespace host
