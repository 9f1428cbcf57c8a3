#pragma once

#include "platform/sensors/SensorEvents.h"

#include <QObject>
#include <QVariantList>

#include <vector>

namespace qorvanta::ecs::gui {

/// The module's copy of the host's sensor list. Sensors are configured in the host's own file. GUI thread.
class SensorsListModel : public QObject
{
    Q_OBJECT

public:
    explicit SensorsListModel(QObject *parent = nullptr) : QObject(parent) {}

    void initialize();

    const std::vector<sensors::SensorConfig> &getSensors() const { return m_sensors; }
    std::vector<sensors::SensorConfig> getSpecificSensors(sensors::SensorType type) const;

    /// Two sensors disagree about one quantity.
    void setDiscrepansy(const sensors::SensorDataDifferenceEvent &report);
    /// No page shows the state of a port.
    void portConnectionStatusChanged(const std::string &) {}

public slots:
    void refresh();

signals:
    void sensorsListChanged();
    /// The configuration of a sensor that was already listed has changed.
    void sensorParametersChanged();
    void sensorSwithed();
    /// The data type, the two sensors and their difference.
    void discrepansyReported(QVariantList values);

private:
    void onSensorConfigChanged(const sensors::SensorConfig &config);

    std::vector<sensors::SensorConfig> m_sensors;
};

} // namespace qorvanta::ecs::gui
