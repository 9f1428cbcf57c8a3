#pragma once

#include "ownship/wind/WindMath.h"
#include "ownship/wind/WindQmlModel.h"
#include "platform/sensors/SensorEvents.h"
#include "platform/support/Timer.h"

#include <map>

namespace qorvanta::ecs::gui {

/// Keeps the anemometer's last record of each wind reference and works out the kind of wind that the operator has
/// chosen: from the record of that kind, or from the apparent wind and the ship's own motion. GUI thread.
class WindModelController : public QObject
{
    Q_OBJECT

public:
    explicit WindModelController(WindQmlModel *model, QObject *parent = nullptr);

    bool initialize();

private:
    using Reference = sensors::AnemometerData::WindType;

    struct Reading {
        Wind wind;
        qint64 receivedMs = 0;
        bool isLive = false; ///< Its reference is still being received.
    };

    void sensorDataReceived(const sensors::SensorDataEvent &event);
    void sensorSwitched(const sensors::SwitchSensor &switchInfo);
    void timeout();
    void displayWindTypeChanged(WindQmlModel::WindTypes type);

    void updateWindData(const sensors::AnemometerData &record);
    void updateAvailableTypes();
    void updateData();
    WindQmlModel::WindInfo calcWind(WindQmlModel::WindTypes type) const;
    WindQmlModel::WindInfo calcRelativeWind(const Wind &apparent, WindQmlModel::WindTypes type) const;
    const Reading *reading(Reference reference) const;

    WindQmlModel *const m_model;
    double m_heading = kNoValue;
    double m_stwKn = kNoValue;
    std::map<Reference, Reading> m_readings;
    support::Timer m_expiryTimer;
};

} // namespace qorvanta::ecs::gui
