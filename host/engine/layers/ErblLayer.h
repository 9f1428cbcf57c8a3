#pragma once

#include "host/engine/layers/CustomLayer.h"
#include "platform/engine/ToolLayers.h"

#include <limits>

namespace host {

/// The bearing line and the range ring, with their figures at the end point.
class ErblLayer : public CustomLayer, public IErblLayer
{
public:
    using CustomLayer::CustomLayer;

    void setErblOrigin(const QGeoCoordinate &origin, double headingDeg) override;
    void setErblEnd(const QGeoCoordinate &end) override;

    void paint(OverlayCanvas &canvas) const override;

private:
    Guarded<QGeoCoordinate> m_origin;
    Guarded<QGeoCoordinate> m_end;
    std::atomic<double> m_headingDeg = std::numeric_limits<double>::quiet_NaN();
};

} // namespace host
