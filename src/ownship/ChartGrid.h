// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// Carries no state of its own; a given parent deletes it.
class ChartGrid : public QObject
{
    Q_OBJECT

public:
    explicit ChartGrid(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
