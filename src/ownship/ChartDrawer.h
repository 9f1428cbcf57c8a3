// SKELETON
#pragma once

#include <QQuickItem>

namespace qorvanta::ecs::gui {

// A plain QQuickItem that paints nothing itself, as it never sets ItemHasContents.
class ChartDrawer : public QQuickItem
{
    Q_OBJECT

public:
    explicit ChartDrawer(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
};

} // namespace qorvanta::ecs::gui
