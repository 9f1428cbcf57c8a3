#pragma once

#include "platform/sensors/SensorEvents.h"

#include <QObject>

#include <unordered_map>

namespace qorvanta::ecs::sensorsProc {

/// The one entry point of the host's sensor data. It decides by the workstation's role which data is taken,
/// republishes that, and applies it to own ship and the other consumers. GUI thread.
class Sensors : public QObject
{
    Q_OBJECT

public:
    /// True for the data types whose values now come from the master workstation.
    using MasterDataMap = std::unordered_map<sensors::SensorDatatype, bool>;

    explicit Sensors(QObject *parent = nullptr);

    /// Applies the manual heading and speed that the host holds, and starts following the workstation's role.
    bool initialize();

    void setData(const sensors::SensorDataEvent &event);
    void setSensorSwitched(const sensors::SwitchSensor &switchInfo);
    void setSensorConfigChanged(const sensors::SensorConfig &config);

    void setDataFromMasterAvaliable(sensors::SensorDatatype type, bool available);
    /// The bridge has no master any more: its values are dropped, and the own sensors count again.
    void setNoDataFromMaster();
    MasterDataMap getDataFromMasetrAvaliable() const { return m_fromMaster; }

    /// Whether a slave workstation takes the data.
    bool filterData(bool fromMaster, sensors::SensorDatatype type) const;

signals:
    /// Every event that is taken, even one with a bad checksum.
    void sensorDataReceived(const qorvanta::sensors::SensorDataEvent &event);
    void sensorConfigChanged(const qorvanta::sensors::SensorConfig &config);
    void sensorSwitched(const qorvanta::sensors::SwitchSensor &switchInfo);
    void dataFromMasterAvaliableChanged();

private:
    void injectManualValues();
    void injectManual(std::shared_ptr<sensors::SensorData> record);

    bool m_isMaster = false;
    MasterDataMap m_fromMaster;
};

} // namespace qorvanta::ecs::sensorsProc
