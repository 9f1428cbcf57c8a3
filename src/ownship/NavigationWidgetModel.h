// SKELETON
#pragma once

#include "platform/sensors/SensorEvents.h"
#include <QObject>

namespace qorvanta::ecs::gui {

// Keeps no list of troubles: adding and removing one both leave the object as it was, so the calls
// need no pairing.
class NavigationWidgetModel : public QObject
{
    Q_OBJECT

public:
    explicit NavigationWidgetModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void sensorStatusAdded(const sensors::SensorTrouble &) {}
    void sensorStatusRemoved(const sensors::SensorTrouble &) {}
};

} // namespace qorvanta::ecs::gui
