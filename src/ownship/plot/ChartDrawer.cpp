/*
 * Copies a model's values into m_data and lets ChartPainter draw from that copy, so that painting
 * makes no call to the model. Each model signal has its own handler, which refetches its share of
 * the values through fetchFromModel and repaints only if the signal asks for it. Setting a model
 * fetches nothing by itself; values arrive with its next signals.
 */
#include "ownship/plot/ChartDrawer.h"

#include "ownship/plot/ChartPainter.h"

namespace qorvanta::ecs::gui {

ChartDrawer::ChartDrawer(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_axisX(new ChartAxis(this)), m_axisY(new ChartAxis(this)), m_grid(new ChartGrid(this))
{
    connect(this, &ChartDrawer::shownRectChanged, this, &ChartDrawer::redraw);
    connect(this, &ChartDrawer::plotWidthChanged, this, &ChartDrawer::redraw);
}

void ChartDrawer::paint(QPainter *painter)
{
    painter->save();
    // The painter works in the coordinates of the whole plot: with shownRect starting at x = 500,
    // plot pixel 520 lands on item pixel 20.
    painter->translate(-m_shownRect.topLeft());
    ChartPainter(*this, *painter).paint();
    painter->restore();
    // Painting may run on the render thread, where QML must not be entered.
    QMetaObject::invokeMethod(this, &ChartDrawer::dataChanged);
}

void ChartDrawer::redraw()
{
    update();
}

void ChartDrawer::setModel(QObject *newModel)
{
    if (newModel == m_model)
        return;
    // Otherwise the former model would go on triggering fetches, which by then read from the new
    // one.
    if (m_model)
        m_model->disconnect(this);
    m_model = newModel;

    if (const auto *chartModel = qobject_cast<IChartModel *>(newModel)) {
        connect(chartModel, &IChartModel::dataChanged, this, &ChartDrawer::onDataChanged);
        connect(chartModel, &IChartModel::paramsChanged, this, &ChartDrawer::onParamsChanged);
        connect(chartModel, &IChartModel::intervalsChanged, this, &ChartDrawer::onIntervalsChanged);
        connect(chartModel, &IChartModel::axesChanged, this, &ChartDrawer::onAxesChanged);
    }
    emit modelChanged();
}

template <typename Fetch>
void ChartDrawer::fetchFromModel(bool repaint, Fetch fetch)
{
    // m_model turns null when the model is destroyed, and an object of another type fails the
    // cast; both leave the last values in place, without a repaint.
    auto *chartModel = qobject_cast<IChartModel *>(m_model);
    if (!chartModel)
        return;
    fetch(*chartModel);
    if (repaint)
        redraw();
}

void ChartDrawer::onDataChanged(bool repaint)
{
    fetchFromModel(repaint, [this](const IChartModel &model) {
        m_data.series = model.getPointsLists();
        setLabelsX(model.getLabelsX());
        setLabelsY(model.getLabelsY());
    });
}

void ChartDrawer::onIntervalsChanged(bool repaint)
{
    fetchFromModel(repaint, [this](IChartModel &model) {
        model.getIntervalX(m_data.x.min, m_data.x.max);
        model.getIntervalY(m_data.y.min, m_data.y.max);
    });
}

void ChartDrawer::onParamsChanged(bool repaint)
{
    fetchFromModel(repaint, [this](IChartModel &model) {
        bool align = true;
        model.getGradationX(m_data.x.step, m_data.x.start, align);
        m_data.x.align = align;
        model.getGradationY(m_data.y.step, m_data.y.start, align);
        m_data.y.align = align;
    });
}

void ChartDrawer::onAxesChanged(bool repaint)
{
    fetchFromModel(repaint, [this](IChartModel &model) {
        model.getAxesPosition(m_data.axesPosition.ry(), m_data.axesPosition.rx());
    });
}

} // namespace qorvanta::ecs::gui
