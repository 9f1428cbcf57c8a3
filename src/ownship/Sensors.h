// SKELETON
#pragma once

#include "platform/sensors/SensorEvents.h"
#include <QObject>

namespace qorvanta::ecs::sensorsProc {

// Takes its events by const reference and keeps nothing of them, so a caller may destroy an event
// once the call returns. The methods need no order.
class Sensors : public QObject
{
    Q_OBJECT

public:
    explicit Sensors(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void setData(const sensors::SensorDataEvent &) {}
    void setSensorSwitched(const sensors::SwitchSensor &) {}
    void setSensorConfigChanged(const sensors::SensorConfig &) {}
    void setDataFromMasterAvaliable(sensors::SensorDatatype, bool) {}
};

} // namespace qorvanta::ecs::sensorsProc
