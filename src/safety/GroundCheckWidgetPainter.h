// SKELETON
#pragma once

#include <QQuickItem>

namespace qorvanta::ecs::gui {

class GroundCheckWidgetPainter : public QQuickItem
{
    Q_OBJECT

public:
    explicit GroundCheckWidgetPainter(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
};

} // namespace qorvanta::ecs::gui
