/*
 * Carries the grid settings from QML to the painter, which reads the members directly. Writes
 * through the properties emit the change signals, while a C++ write to a member emits none.
 */
#pragma once

#include <QColor>
#include <QObject>

namespace qorvanta::ecs::gui {

/// The look of the grid of a ChartDrawer. A gradation of n gives every n-th tick a line.
class ChartGrid : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible MEMBER visible NOTIFY visibleChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(int width MEMBER width NOTIFY widthChanged)
    Q_PROPERTY(int gradationHor MEMBER gradationHor NOTIFY gradationHorChanged)
    Q_PROPERTY(int gradationVer MEMBER gradationVer NOTIFY gradationVerChanged)
    Q_PROPERTY(GridType gridType MEMBER gridType NOTIFY gridTypeChanged)
    Q_PROPERTY(LineType lineType MEMBER lineType NOTIFY lineTypeChanged)

public:
    enum GridType { HORIZONTAL, VERTICAL, FULL_GRID };
    Q_ENUM(GridType)

    enum LineType { SOLID, DASHED };
    Q_ENUM(LineType)

    explicit ChartGrid(QObject *parent = nullptr) : QObject(parent) {}

    // With gridType HORIZONTAL this is true for HORIZONTAL and false for VERTICAL; FULL_GRID gives
    // true for both, and an invisible grid for neither.
    bool hasLines(GridType direction) const { return visible && (gridType == direction || gridType == FULL_GRID); }

    bool visible = false;
    QColor color = Qt::black;
    int width = 1;
    // Thins the horizontal lines, so it counts ticks of the vertical axis; gradationVer counts
    // those of the horizontal axis.
    int gradationHor = 1;
    int gradationVer = 1;
    GridType gridType = FULL_GRID;
    LineType lineType = SOLID;

signals:
    void visibleChanged();
    void colorChanged();
    void widthChanged();
    void gradationHorChanged();
    void gradationVerChanged();
    void gridTypeChanged();
    void lineTypeChanged();
};

} // namespace qorvanta::ecs::gui
