#include "host/engine/layers/OutlineLayers.h"

#include "host/engine/layers/OverlayCanvas.h"

namespace host {

void OutlineLayer::paint(OverlayCanvas &canvas) const
{
    // Corner by corner, since a side may be longer than half the way round the globe.
    QPolygonF outline;
    for (const QGeoCoordinate &corner : m_corners.get()) {
        if (corner.isValid())
            outline.append(canvas.toScreen(corner));
    }
    canvas.setPen(Colour::CURSR, 2);
    canvas.drawArea(outline);
}

void OutlineLayer::setCorners(std::vector<QGeoCoordinate> corners)
{
    m_corners.set(std::move(corners));
    update();
}

} // namespace host
