#pragma once

#include <QColor>
#include <QObject>

namespace qorvanta::ecs::gui {

/// The look of one axis of a ChartDrawer.
class ChartAxis : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible MEMBER visible NOTIFY visibleChanged)
    Q_PROPERTY(QString name MEMBER name NOTIFY nameChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(int width MEMBER width NOTIFY widthChanged)
    Q_PROPERTY(Position position MEMBER position NOTIFY positionChanged)
    Q_PROPERTY(int labelsGradation MEMBER labelsGradation NOTIFY labelsGradationChanged)
    Q_PROPERTY(LabelPosition labelsPosition MEMBER labelsPosition NOTIFY labelsPositionChanged)
    Q_PROPERTY(QColor labelsColor MEMBER labelsColor NOTIFY labelsColorChanged)
    Q_PROPERTY(int labelOffset MEMBER labelOffset NOTIFY labelOffsetChanged)

public:
    /// Where the axis crosses the other one; CUSTOM is the model's axes position.
    enum Position { MINIMUM, CENTER, MAXIMUM, CUSTOM };
    Q_ENUM(Position)

    /// The writing direction of the labels and the side of the axis that they stand on.
    enum LabelPosition { HORIZ_GREATER_SIDE, HORIZ_LOWER_SIDE, VERT_GREATER_SIDE, VERT_LOWER_SIDE };
    Q_ENUM(LabelPosition)

    explicit ChartAxis(QObject *parent = nullptr) : QObject(parent) {}

    bool visible = true;
    QString name;
    QColor color = Qt::black;
    int width = 1;
    Position position = CENTER;
    int labelsGradation = 1;
    LabelPosition labelsPosition = HORIZ_LOWER_SIDE;
    QColor labelsColor = Qt::black;
    int labelOffset = 0;

signals:
    void visibleChanged();
    void nameChanged();
    void colorChanged();
    void widthChanged();
    void positionChanged();
    void labelsGradationChanged();
    void labelsPositionChanged();
    void labelsColorChanged();
    void labelOffsetChanged();
};

} // namespace qorvanta::ecs::gui
