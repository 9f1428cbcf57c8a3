#pragma once

#include "host/engine/layers/CustomLayer.h"
#include "platform/engine/ToolLayers.h"

namespace host {

/// The user markers as numbered pins; the highlighted one also gets its bearing line from the own ship.
class MarkersLayer : public CustomLayer, public IMarkersLayer
{
public:
    using CustomLayer::CustomLayer;

    void setMarkers(const QGeoCoordinate &ownShip, const std::vector<Marker> &markers) override;
    void setHighlightedMarker(const QGeoCoordinate &position) override;
    void moveMarker(const QGeoCoordinate &position, int number) override;

    void paint(OverlayCanvas &canvas) const override;
    void pick(const PickArea &area, PickedObjects &objects) const override;

private:
    Guarded<std::vector<Marker>> m_markers;
    Guarded<QGeoCoordinate> m_ownShip;
    Guarded<QGeoCoordinate> m_highlighted;
};

} // namespace host
