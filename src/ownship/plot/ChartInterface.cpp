/*
 * Writes a caller's values into m_data, the same store that a model's values go to. Scales, axes
 * and labels go in before the points, because setting the points is what brings them all to the
 * screen.
 */
#include "ownship/plot/ChartInterface.h"

#include <tuple>

namespace qorvanta::ecs::gui {

void ChartInterface::setIntervalX(double min, double max)
{
    std::tie(m_data.x.min, m_data.x.max) = std::tie(min, max);
}

void ChartInterface::setIntervalY(double min, double max)
{
    std::tie(m_data.y.min, m_data.y.max) = std::tie(min, max);
}

void ChartInterface::setGradationX(double step, double start, bool align)
{
    std::tie(m_data.x.step, m_data.x.start, m_data.x.align) = std::tie(step, start, align);
}

void ChartInterface::setGradationY(double step, double start, bool align)
{
    std::tie(m_data.y.step, m_data.y.start, m_data.y.align) = std::tie(step, start, align);
}

void ChartInterface::setAxesPosition(double y, double x)
{
    // The parameters come y first but QPointF takes x first: a call with (5, 2) stores the point
    // (2, 5).
    m_data.axesPosition = {x, y};
}

void ChartInterface::setLabelsX(QStringList labels)
{
    m_data.x.labels = std::move(labels);
}

void ChartInterface::setLabelsY(QStringList labels)
{
    m_data.y.labels = std::move(labels);
}

void ChartInterface::setPointList(const ChartSeriesList &series)
{
    m_data.series = series;
    redraw();
}

} // namespace qorvanta::ecs::gui
