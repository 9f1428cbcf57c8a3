// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// Adds only its own meta-object to QObject; a given parent owns it.
class ChartAxis : public QObject
{
    Q_OBJECT

public:
    explicit ChartAxis(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
