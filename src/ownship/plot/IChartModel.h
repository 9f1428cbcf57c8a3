#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>

#include <vector>

namespace qorvanta::ecs::gui {

/// One point of a plotted series. A `y` that is not a number marks a gap.
class ChartPoint
{
public:
    ChartPoint(double x, double y, bool connected, QColor pointColor, QColor lineColor)
        : m_x(x), m_y(y), m_connected(connected), m_pointColor(pointColor), m_lineColor(lineColor)
    {}

    double x() const { return m_x; }
    double y() const { return m_y; }
    bool connected() const { return m_connected; }
    QColor pointColor() const { return m_pointColor; }
    QColor lineColor() const { return m_lineColor; }

private:
    double m_x;
    double m_y;
    bool m_connected;
    QColor m_pointColor;
    QColor m_lineColor;
};

using ChartSeriesList = std::vector<std::vector<ChartPoint>>;

/// What a ChartDrawer plots. Each signal makes the item fetch one group of values, on the GUI thread.
class IChartModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual ChartSeriesList getPointsLists() const = 0;
    virtual QStringList getLabelsX() const = 0;
    virtual QStringList getLabelsY() const = 0;
    virtual bool getIntervalX(double &min, double &max) = 0;
    virtual bool getIntervalY(double &min, double &max) = 0;
    virtual bool getGradationX(double &step, double &start, bool &align) = 0;
    virtual bool getGradationY(double &step, double &start, bool &align) = 0;
    virtual bool getAxesPosition(double &y, double &x) = 0;

signals:
    void dataChanged(bool redraw); ///< Points and labels.
    void intervalsChanged(bool redraw);
    void paramsChanged(bool redraw); ///< Gradations.
    void axesChanged(bool redraw);
};

} // namespace qorvanta::ecs::gui
