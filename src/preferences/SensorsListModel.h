// SKELETON
#pragma once

#include "platform/sensors/SensorEvents.h"
#include <QObject>

namespace qorvanta::ecs::gui {

class SensorsListModel : public QObject
{
    Q_OBJECT

public:
    explicit SensorsListModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void setDiscrepansy(const sensors::SensorDataDifferenceEvent &) {}
    void portConnectionStatusChanged(const std::string &) {}
    const std::vector<sensors::SensorConfig> &getSensors() const { return m_sensors; }
    std::vector<sensors::SensorConfig> getSpecificSensors(sensors::SensorType) const { return {}; }

signals:
    void sensorsListChanged();
    void sensorParametersChanged();

private:
    std::vector<sensors::SensorConfig> m_sensors;
};

} // namespace qorvanta::ecs::gui
