// SKELETON
#pragma once

#include "platform/sensors/SensorEvents.h"
#include <QObject>

namespace qorvanta::ecs::gui {

// Keeps no state: both methods return without effect, whichever sensor type is passed and whenever
// they are called.
class EchoSounderDiagramModel : public QObject
{
    Q_OBJECT

public:
    explicit EchoSounderDiagramModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void onSensorDeleted(sensors::SensorType) {}
};

} // namespace qorvanta::ecs::gui
