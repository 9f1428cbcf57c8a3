#pragma once

#include "host/engine/chart/ChartSnapshot.h"
#include "host/engine/geo/Viewport.h"
#include "host/engine/portrayal/PortrayalSettings.h"

#include <QImage>

#include <atomic>

namespace host {

class DrawingCache;

/// Paints the chart picture, in strips on worker threads. It remembers how the cells in view were symbolized, so keep
/// one for each scene. Any thread may call it.
class ChartPainter
{
public:
    ChartPainter();
    ~ChartPainter();

    /// An opaque picture of the viewport's size. Blocks, also to read the cells it needs. Returns a null image when
    /// `cancel` was raised meanwhile.
    QImage render(const ChartSnapshot &charts, const Viewport &viewport, const ChartStyle &style,
                  const std::atomic_bool *cancel = nullptr) const;

    /// The features under a zone in the cells on top there, whether or not the style shows them: points first, then
    /// lines, then areas. Slaves whose master is among them are left to `FeatureRef::slaves`.
    static std::vector<FeatureRef> pick(const ChartSnapshot &charts, const Shape &zone, const Viewport &viewport,
                                        const ChartStyle &style);

private:
    std::unique_ptr<DrawingCache> m_drawings;
};

} // namespace host
