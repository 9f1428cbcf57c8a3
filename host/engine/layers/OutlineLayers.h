/*
 * Lets a tool show one closed outline on the chart: the public setters hand their four corners to
 * a shared base, which stores them, asks for a repaint and joins them when painting.
 */
#pragma once

#include "host/engine/layers/CustomLayer.h"
#include "platform/engine/ToolLayers.h"

namespace host {

/// A layer that draws one closed outline.
class OutlineLayer : public CustomLayer
{
public:
    using CustomLayer::CustomLayer;

    void paint(OverlayCanvas &canvas) const override;

protected:
    // The corners have to follow one another round the outline, in either direction, as they are
    // joined in this order. Painting adds the closing side, and an empty list leaves nothing
    // drawn.
    void setCorners(std::vector<QGeoCoordinate> corners);

private:
    Guarded<std::vector<QGeoCoordinate>> m_corners;
};

class ZoomToolLayer : public OutlineLayer, public IZoomToolLayer
{
public:
    using OutlineLayer::OutlineLayer;

    void setZoomRectangle(const QGeoCoordinate &first, const QGeoCoordinate &second, const QGeoCoordinate &third,
                          const QGeoCoordinate &fourth) override
    {
        setCorners({first, second, third, fourth});
    }

    void clearZoomRectangle() override { setCorners({}); }
};

class LoupeOutlineLayer : public OutlineLayer, public IMainSceneContourLayerForLoupe
{
public:
    using OutlineLayer::OutlineLayer;

    void setLoupeOutline(const QGeoCoordinate &first, const QGeoCoordinate &second, const QGeoCoordinate &third,
                         const QGeoCoordinate &fourth) override
    {
        setCorners({first, second, third, fourth});
    }
};

} // namespace host
