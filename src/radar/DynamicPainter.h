// SKELETON
#pragma once

#include <QQuickItem>

namespace qorvanta::ecs::gui {

class DynamicPainter : public QQuickItem
{
    Q_OBJECT

public:
    explicit DynamicPainter(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
};

} // namespace qorvanta::ecs::gui
