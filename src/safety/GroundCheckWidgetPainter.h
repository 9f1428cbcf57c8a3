#pragma once

#include "safety/grounding/Hazards.h"

#include <QQuickPaintedItem>

namespace qorvanta::ecs::gui {

/// Where a hazard stands in a widget of that size across `spannedAngle` degrees. A point rises to half the height, a
/// wider hazard to a third and is never too thin to be seen.
QRect hazardBar(const BowHazard &hazard, QSize size, double spannedAngle, int pointWidth);

/// Paints the hazards of GroundCheckWidgetModel as bars at their bearings. It repaints when the QML asks it to.
class GroundCheckWidgetPainter : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor warningColor MEMBER m_warningColor NOTIFY warningColorChanged)
    /// For what lies in the ship's way.
    Q_PROPERTY(QColor alarmColor MEMBER m_alarmColor NOTIFY alarmColorChanged)
    Q_PROPERTY(int pointHazardWidth MEMBER m_pointHazardWidth NOTIFY pointHazardWidthChanged)

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    /// On the render thread, while the GUI thread waits.
    void paint(QPainter *painter) override;

signals:
    void warningColorChanged();
    void alarmColorChanged();
    void pointHazardWidthChanged();

private:
    QColor m_warningColor = Qt::red;
    QColor m_alarmColor = Qt::red;
    int m_pointHazardWidth = 4;
};

} // namespace qorvanta::ecs::gui
