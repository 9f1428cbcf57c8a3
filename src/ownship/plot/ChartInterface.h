#pragma once

#include "ownship/plot/IChartModel.h"

#include <QPointF>

#include <cmath>

namespace qorvanta::ecs::gui {

/// The values along one axis of a plot.
struct ChartScale {
    double min = 0;
    double max = 0;
    double start = 0; ///< A value that has a tick.
    double step = 0;
    bool align = true; ///< The ticks also go on below `start`.
    QStringList labels;

    double range() const { return max - min; }
    bool isDrawable() const { return std::isfinite(range()) && range() != 0; }
};

struct ChartData {
    ChartScale x;
    ChartScale y;
    QPointF axesPosition;
    ChartSeriesList series;
};

/// Holds what a plot shows, whether a model or a caller supplied it.
class ChartInterface
{
public:
    virtual ~ChartInterface() = default;
    virtual void redraw() {}

    void setIntervalX(double min, double max);
    void setIntervalY(double min, double max);
    void setGradationX(double step, double start, bool align);
    void setGradationY(double step, double start, bool align);
    void setAxesPosition(double y, double x);
    void setLabelsX(QStringList labels);
    void setLabelsY(QStringList labels);
    /// The only setter that repaints.
    void setPointList(const ChartSeriesList &series);

    const ChartData &chartData() const { return m_data; }

protected:
    ChartData m_data;
};

} // namespace qorvanta::ecs::gui
