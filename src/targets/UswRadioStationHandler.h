// SKELETON
#pragma once

#include "platform/sensors/SensorEvents.h"
#include <QObject>

namespace qorvanta::ecs {

class UswRadioStationHandler : public QObject
{
    Q_OBJECT

public:
    explicit UswRadioStationHandler(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void addDistressInfo(const sensors::SensorDataEvent &) {}
    void handleQelorInfo(const sensors::SensorDataEvent &) {}
};

} // namespace qorvanta::ecs
