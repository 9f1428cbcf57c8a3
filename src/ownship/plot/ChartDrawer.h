#pragma once

#include "ownship/plot/ChartAxis.h"
#include "ownship/plot/ChartGrid.h"
#include "ownship/plot/ChartInterface.h"

#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>

namespace qorvanta::ecs::gui {

/// An x-y line plot for QML, fed by an IChartModel on the GUI thread.
/// It repaints when the model asks for it; a change of style waits for that repaint.
class ChartDrawer : public QQuickPaintedItem, public ChartInterface
{
    Q_OBJECT
    Q_PROPERTY(ChartAxis *axisX READ axisX CONSTANT)
    Q_PROPERTY(ChartAxis *axisY READ axisY CONSTANT)
    Q_PROPERTY(ChartGrid *grid READ grid CONSTANT)
    Q_PROPERTY(FillType chartFillType MEMBER m_chartFillType NOTIFY chartFillTypeChanged)
    Q_PROPERTY(QColor chartFillColor MEMBER m_chartFillColor NOTIFY chartFillColorChanged)
    Q_PROPERTY(PointType pointType MEMBER m_pointType NOTIFY pointTypeChanged)
    Q_PROPERTY(int pointSize MEMBER m_pointSize NOTIFY pointSizeChanged)
    Q_PROPERTY(int lineWidth MEMBER m_lineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY fontChanged)
    /// For a long plot in a scrolling view, the item covers only the part of the plot that is shown, so that it
    /// holds no picture of the rest: `plotWidth` is the whole plot's width and `shownRect` the part that the item
    /// covers, in the plot's coordinates. Without them the item is the whole plot.
    Q_PROPERTY(QRectF shownRect MEMBER m_shownRect NOTIFY shownRectChanged)
    Q_PROPERTY(qreal plotWidth MEMBER m_plotWidth NOTIFY plotWidthChanged)
    Q_PROPERTY(QObject *model READ model WRITE setModel NOTIFY modelChanged)

public:
    /// Up to which line the area beside a series is filled.
    enum FillType { NONE, HORIZONTAL_AXIS, HORIZONTAL_DOWN, HORIZONTAL_UP, VERTICAL_AXIS, VERTICAL_DOWN, VERTICAL_UP };
    Q_ENUM(FillType)

    /// The mark on the first point of a series.
    enum PointType { POINT, DASH };
    Q_ENUM(PointType)

    explicit ChartDrawer(QQuickItem *parent = nullptr);

    ChartAxis *axisX() const { return m_axisX; }
    ChartAxis *axisY() const { return m_axisY; }
    ChartGrid *grid() const { return m_grid; }
    QObject *model() const { return m_model; }

    void paint(QPainter *painter) override;
    void redraw() override;

public slots:
    void setModel(QObject *newModel);
    void onDataChanged(bool repaint);
    void onIntervalsChanged(bool repaint);
    void onParamsChanged(bool repaint);
    void onAxesChanged(bool repaint);

signals:
    void chartFillTypeChanged();
    void chartFillColorChanged();
    void pointTypeChanged();
    void pointSizeChanged();
    void lineWidthChanged();
    void fontChanged();
    void shownRectChanged();
    void plotWidthChanged();
    void modelChanged();
    /// A paint has ended.
    void dataChanged();

private:
    friend class ChartPainter;

    template <typename Fetch>
    void fetchFromModel(bool repaint, Fetch fetch);

    ChartAxis *const m_axisX;
    ChartAxis *const m_axisY;
    ChartGrid *const m_grid;
    FillType m_chartFillType = NONE;
    QColor m_chartFillColor;
    PointType m_pointType = POINT;
    int m_pointSize = 0;
    int m_lineWidth = 1;
    QFont m_font;
    QRectF m_shownRect;
    qreal m_plotWidth = 0;
    QPointer<QObject> m_model;
};

} // namespace qorvanta::ecs::gui
