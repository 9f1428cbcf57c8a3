// SKELETON
#pragma once

#include "platform/sensors/SensorEvents.h"
#include <QObject>

namespace qorvanta::ecs::gui {

// A QObject whose one method accepts a sensor event and does nothing with it, keeping no state.
class RouteTransferModel : public QObject
{
    Q_OBJECT

public:
    explicit RouteTransferModel(QObject *parent = nullptr) : QObject(parent) {}
    void readRrtSentention(const sensors::SensorDataEvent &) {}
};

} // namespace qorvanta::ecs::gui
