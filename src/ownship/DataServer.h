// SKELETON
#pragma once

#include "platform/sensors/SensorEvents.h"
#include <QObject>

namespace qorvanta::ecs {

// Holds no state: its methods return at once and keep nothing they are given, so their order does
// not matter.
class DataServer : public QObject
{
    Q_OBJECT

public:
    explicit DataServer(QObject *parent = nullptr) : QObject(parent) {}
    void cleanup() {}
    void sendDataToBam(const std::string &) {}
    void setSensorsWriteStatus(const sensors::SensorWriteStatus &) {}
};

} // namespace qorvanta::ecs
