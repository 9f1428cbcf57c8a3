#pragma once

#include "ownship/plot/ChartDrawer.h"

#include <QPainter>

namespace qorvanta::ecs::gui {

/// One painting of a ChartDrawer: the series first, then grid, ticks, labels and axes over them.
class ChartPainter
{
public:
    ChartPainter(const ChartDrawer &item, QPainter &painter);

    void paint();

private:
    double pixelX(double x) const;
    double pixelY(double y) const;
    /// A gap lies on the horizontal axis.
    QPointF pixel(const ChartPoint &point) const;
    double horizontalAxisLevel() const;
    double verticalAxisPosition() const;

    void drawSeries(const std::vector<ChartPoint> &points);
    QPolygonF traceSeries(const std::vector<ChartPoint> &points);
    QPolygonF fillCorners(QPointF first, QPointF last) const;

    void drawTicksX();
    void drawTicksY();
    void drawLine(const QPen &pen, QPointF from, QPointF to);
    void drawLabel(const QString &text, const ChartAxis &axis, QPointF corner, const QColor &background);
    bool isCutOff(const ChartAxis &axis, QPointF corner, QSize label) const;
    QRect textRect(const QString &text) const;

    const ChartDrawer &m_item;
    const ChartData &m_data;
    QPainter &m_painter;
    const double m_width;
    const double m_height;
    const QPointF m_origin; ///< Where the axes cross.
};

} // namespace qorvanta::ecs::gui
