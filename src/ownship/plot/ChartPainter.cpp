/*
 * Turns the values in ChartData into pixels and draws them with a QPainter that the drawer has
 * already shifted to plot coordinates. The constructor fixes the plot's size and the crossing of
 * the axes, which the later steps build on. Series come first, then the ticks with their grid
 * lines and labels, and the axis lines go on top. Pixel y grows downward, and ticks come from
 * chartTicks as offsets along the scale. Within a series, NaN as y marks a gap.
 */
#include "ownship/plot/ChartPainter.h"

#include "ownship/plot/ChartTicks.h"

#include <QFontMetrics>

#include <cmath>

namespace qorvanta::ecs::gui {

namespace {

// With the half width that the square cap adds, a tick ends 2 axis widths from the axis, just
// where the label shifts below let a label begin.
constexpr double kTickReachInAxisWidths = 1.5;
constexpr int kLabelPadding = 3;

QPen axisPen(const ChartAxis &axis)
{
    return QPen(axis.color, axis.width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPen gridPen(const ChartGrid &grid)
{
    const Qt::PenStyle style = grid.lineType == ChartGrid::DASHED ? Qt::DashLine : Qt::SolidLine;
    return QPen(grid.color, grid.width, style, Qt::SquareCap, Qt::BevelJoin);
}

/// From a tick of the horizontal axis to the corner of its label.
QPoint labelShiftX(const ChartAxis &axis, QSize label)
{
    // An upright label is turned by -90 degrees about this corner and runs upward from it. For an
    // axis of width 1 and a label of 30 by 12, HORIZ_LOWER_SIDE gives (-15, 2) and VERT_LOWER_SIDE
    // (-6, 32), from where the text climbs back up to 2.
    const int gap = 2 * axis.width;
    switch (axis.labelsPosition) {
    case ChartAxis::HORIZ_GREATER_SIDE: return {-label.width() / 2, -(label.height() + gap)};
    case ChartAxis::HORIZ_LOWER_SIDE: return {-label.width() / 2, gap};
    case ChartAxis::VERT_GREATER_SIDE: return {-label.height() / 2, -gap};
    case ChartAxis::VERT_LOWER_SIDE: return {-label.height() / 2, label.width() + gap};
    }
    return {};
}

/// From a tick of the vertical axis to the corner of its label.
QPoint labelShiftY(const ChartAxis &axis, QSize label)
{
    // At an offset of 0 a horizontal label stands just above its tick and an upright one hangs
    // just below. A positive labelOffset moves labels of the greater side down and those of the
    // lower side up.
    const int gap = 2 * axis.width;
    switch (axis.labelsPosition) {
    case ChartAxis::HORIZ_GREATER_SIDE: return {gap, axis.labelOffset - label.height()};
    case ChartAxis::HORIZ_LOWER_SIDE: return {-(label.width() + gap), -(label.height() + axis.labelOffset)};
    case ChartAxis::VERT_GREATER_SIDE: return {gap, label.width() + axis.labelOffset};
    case ChartAxis::VERT_LOWER_SIDE: return {-(label.height() + gap), label.width() - axis.labelOffset};
    }
    return {};
}

} // namespace

// m_origin must be the last member declared, because its two functions read the item, data, width
// and height set before it.
ChartPainter::ChartPainter(const ChartDrawer &item, QPainter &painter)
    : m_item(item),
      m_data(item.chartData()),
      m_painter(painter),
      m_width(item.m_plotWidth > 0 ? item.m_plotWidth : item.width()),
      m_height(item.height()),
      m_origin(verticalAxisPosition(), horizontalAxisLevel())
{}

void ChartPainter::paint()
{
    // A custom axis position has no pixel while its scale has no range.
    if (!std::isfinite(m_origin.x()) || !std::isfinite(m_origin.y()))
        return;

    m_painter.setFont(m_item.m_font);
    // With a range of zero, pixelX and pixelY would divide by zero; the axes are still drawn
    // without the series.
    if (m_data.x.isDrawable() && m_data.y.isDrawable()) {
        for (const auto &points : m_data.series)
            drawSeries(points);
    }

    if (m_item.axisX()->visible)
        drawTicksX();
    if (m_item.axisY()->visible) {
        drawTicksY();
        drawLine(axisPen(*m_item.axisY()), {m_origin.x(), 0}, {m_origin.x(), m_height - 1});
    }
    if (m_item.axisX()->visible)
        drawLine(axisPen(*m_item.axisX()), {0, m_origin.y()}, {m_width - 1, m_origin.y()});
}

// A plot 400 wide over 0 to 100 puts 25 at 100. An interval with min above max mirrors the axis:
// over 100 to 0, 25 lands at 300.
double ChartPainter::pixelX(double x) const
{
    return m_width * (x - m_data.x.min) / m_data.x.range();
}

// The value min lies on the bottom row: with a height of 200 over 0 to 100, 25 gives 199 - 50 =
// 149.
double ChartPainter::pixelY(double y) const
{
    return m_height - 1 - m_height * (y - m_data.y.min) / m_data.y.range();
}

QPointF ChartPainter::pixel(const ChartPoint &point) const
{
    return {pixelX(point.x()), std::isnan(point.y()) ? m_origin.y() : pixelY(point.y())};
}

double ChartPainter::horizontalAxisLevel() const
{
    // Half the pen's width keeps a thick axis at the edge inside the plot: a width of 5 moves it
    // in by 2.
    const int inset = m_item.axisX()->width / 2;
    switch (m_item.axisX()->position) {
    case ChartAxis::MINIMUM: return m_height - 1 - inset;
    case ChartAxis::CENTER: return (m_height - 1) * 0.5;
    case ChartAxis::MAXIMUM: return inset;
    case ChartAxis::CUSTOM: return pixelY(m_data.axesPosition.y());
    }
    return 0;
}

double ChartPainter::verticalAxisPosition() const
{
    const int inset = m_item.axisY()->width / 2;
    switch (m_item.axisY()->position) {
    case ChartAxis::MINIMUM: return inset;
    case ChartAxis::CENTER: return (m_width - 1) * 0.5;
    case ChartAxis::MAXIMUM: return m_width - inset;
    case ChartAxis::CUSTOM: return pixelX(m_data.axesPosition.x());
    }
    return 0;
}

void ChartPainter::drawSeries(const std::vector<ChartPoint> &points)
{
    if (points.empty())
        return;

    const QPointF first = pixel(points.front());
    // traceSeries draws the segments while it collects the outline, so the fill is painted over
    // them.
    const QPolygonF area = traceSeries(points) + fillCorners(first, pixel(points.back()));
    m_painter.setPen(m_item.m_chartFillColor);
    m_painter.setBrush(m_item.m_chartFillColor);
    m_painter.drawPolygon(area, Qt::OddEvenFill);

    if (m_item.m_pointType == ChartDrawer::DASH)
        m_painter.drawLine(first, first + QPointF(0, 2 * m_item.m_pointSize));
    else
        m_painter.drawPoint(first);
}

/// Draws the segments of a series and returns its outline, which drops straight to the axis at both ends of a gap.
QPolygonF ChartPainter::traceSeries(const std::vector<ChartPoint> &points)
{
    // With the axis at y = 100, the pixels (10, 50), a gap and (30, 40), all connected, give the
    // outline (10, 50), (10, 100), (30, 100), (30, 40).
    QPolygonF outline;
    QPointF previous = pixel(points.front());
    bool afterGap = false;
    for (const ChartPoint &point : points) {
        const bool isGap = std::isnan(point.y());
        const QPointF current = isGap ? QPointF(previous.x(), m_origin.y()) : pixel(point);
        if (point.connected()) {
            if (afterGap)
                outline << QPointF(current.x(), m_origin.y());
            outline << current;
            if (m_item.m_lineWidth > 0 && &point != &points.front()) {
                const QPen pen(point.lineColor(), m_item.m_lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
                drawLine(pen, previous, current);
            }
        }
        // An unconnected point gets no segment and stays out of the outline, yet the next segment
        // starts from it.
        previous = current;
        afterGap = isGap;
    }
    return outline;
}

QPolygonF ChartPainter::fillCorners(QPointF first, QPointF last) const
{
    // The outline ends at the last point, so its corner comes before that of the first; the other
    // order would make the sides cross.
    const auto atLevel = [&](double y) { return QPolygonF(QVector<QPointF>{{last.x(), y}, {first.x(), y}}); };
    const auto atColumn = [&](double x) { return QPolygonF(QVector<QPointF>{{x, last.y()}, {x, first.y()}}); };
    switch (m_item.m_chartFillType) {
    case ChartDrawer::NONE: break;
    case ChartDrawer::HORIZONTAL_AXIS: return atLevel(m_origin.y());
    case ChartDrawer::HORIZONTAL_DOWN: return atLevel(m_height);
    case ChartDrawer::HORIZONTAL_UP: return atLevel(0);
    case ChartDrawer::VERTICAL_AXIS: return atColumn(m_origin.x());
    case ChartDrawer::VERTICAL_DOWN: return atColumn(m_width);
    case ChartDrawer::VERTICAL_UP: return atColumn(0);
    }
    return {};
}

void ChartPainter::drawTicksX()
{
    const ChartAxis &axis = *m_item.axisX();
    const ChartGrid &grid = *m_item.grid();
    const QPointF reach(0, kTickReachInAxisWidths * axis.width);
    for (const ChartTick &tick : chartTicks(m_data.x, grid.gradationVer, TickOrder::Ascending)) {
        const QPointF at(m_width * tick.offset / m_data.x.range(), m_origin.y());
        if (tick.hasGridLine && grid.hasLines(ChartGrid::VERTICAL))
            drawLine(gridPen(grid), {at.x(), 0}, {at.x(), m_height - 1});
        drawLine(axisPen(axis), at - reach, at + reach);
        const QSize label = textRect(tick.label).size();
        const QPointF corner = at + labelShiftX(axis, label);
        // Only the label is left out; the tick and its grid line stay.
        if (isCutOff(axis, corner, label))
            continue;
        drawLabel(tick.label, axis, corner, m_item.fillColor());
    }
}

/// In a scrolling view, a time label half out of sight would read as another time.
bool ChartPainter::isCutOff(const ChartAxis &axis, QPointF corner, QSize label) const
{
    const QRectF &shown = m_item.m_shownRect;
    if (shown.isEmpty())
        return false;
    const bool upright =
        axis.labelsPosition == ChartAxis::VERT_GREATER_SIDE || axis.labelsPosition == ChartAxis::VERT_LOWER_SIDE;
    // A turned label is as wide as its text is high: with a view ending at 300 and a corner at
    // 285, a label of 30 by 12 is cut off when flat (315) but fits when upright (297).
    const double right = corner.x() + (upright ? label.height() : label.width());
    return corner.x() < shown.left() || right > shown.right();
}

void ChartPainter::drawTicksY()
{
    const ChartAxis &axis = *m_item.axisY();
    const ChartGrid &grid = *m_item.grid();
    const QPointF reach(kTickReachInAxisWidths * axis.width, 0);
    for (const ChartTick &tick : chartTicks(m_data.y, grid.gradationHor, TickOrder::Descending)) {
        const QPointF at(m_origin.x(), m_height - 1 - m_height * tick.offset / m_data.y.range());
        if (tick.hasGridLine && grid.hasLines(ChartGrid::HORIZONTAL))
            drawLine(gridPen(grid), {0, at.y()}, {m_width - 1, at.y()});
        drawLine(axisPen(axis), at - reach, at + reach);
        drawLabel(tick.label, axis, at + labelShiftY(axis, textRect(tick.label).size()), Qt::transparent);
    }
}

void ChartPainter::drawLine(const QPen &pen, QPointF from, QPointF to)
{
    m_painter.setPen(pen);
    m_painter.drawLine(from, to);
}

void ChartPainter::drawLabel(const QString &text, const ChartAxis &axis, QPointF corner, const QColor &background)
{
    if (text.isEmpty())
        return;

    m_painter.save();
    m_painter.translate(corner.toPoint()); // Text on whole pixels stays sharp.
    if (axis.labelsPosition == ChartAxis::VERT_GREATER_SIDE || axis.labelsPosition == ChartAxis::VERT_LOWER_SIDE)
        m_painter.rotate(-90);
    // The box starts at (0, 0), which now lies on the corner, and turns with the text.
    const QRect box = textRect(text);
    m_painter.fillRect(box, background);
    m_painter.setPen(axis.labelsColor);
    m_painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
    m_painter.restore();
}

QRect ChartPainter::textRect(const QString &text) const
{
    // Only the size is kept, since the tight rectangle is placed relative to the baseline;
    // drawLabel centres the text in the box instead.
    const QSize tight = QFontMetrics(m_item.m_font).tightBoundingRect(text).size();
    return {QPoint(), tight + QSize(kLabelPadding, kLabelPadding)};
}

} // namespace qorvanta::ecs::gui
