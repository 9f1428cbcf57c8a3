// SKELETON
#pragma once

#include "core/App.h"
#include "platform/sensors/ISensorManager.h"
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
    std::vector<sensors::SensorConfig> getSpecificSensors(sensors::SensorType type) const
    {
        std::vector<sensors::SensorConfig> configs;
        if (const auto manager = app().getSensorManager())
            manager->getSensorConfigs(configs);
        std::erase_if(configs, [type](const auto &config) { return config.type != type; });
        return configs;
    }

signals:
    void sensorsListChanged();
    void sensorParametersChanged();

private:
    std::vector<sensors::SensorConfig> m_sensors;
};

} // namespace qorvanta::ecs::gui
