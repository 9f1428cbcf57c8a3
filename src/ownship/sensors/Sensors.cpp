/*
 * Takes events from the host's sensors and from the master workstation and lets through those that
 * suit this station's role. An accepted event is first emitted to listeners and then, if its
 * checksum holds, dispatched to own ship and the other consumers. A per-type map remembers what
 * the master supplies: the first such event shuts out the slave's own sensor of that type, and
 * setNoDataFromMaster() lets it in again. Manual heading and speed enter by the same path at
 * start.
 */
#include "ownship/sensors/Sensors.h"

#include "core/App.h"
#include "ownship/sensors/SensorDispatch.h"
#include "ownship/sensors/SensorEventChecks.h"
#include "platform/sensors/ISensorManager.h"
#include "workstation/MasterSlaveHandler.h"

#include <algorithm>
#include <array>

namespace qorvanta::ecs::sensorsProc {

using namespace qorvanta::sensors;
using Type = SensorDatatype;

namespace {

/// A slave takes these from its own sensors only.
constexpr std::array kOwnOnlyTypes{Type::BamHeartbeat,   Type::BamAcknowledge,     Type::RouteTransfer,
                                   Type::Distress,       Type::DistressAdditional, Type::RadioTarget,
                                   Type::AisTextMessage, Type::AisTextMessageAck};

// Seeds the map with false, so that its readers find an entry for each of these types before any
// data has come.
constexpr std::array kSharedTypes{Type::LatLon,
                                  Type::DateTime,
                                  Type::Datum,
                                  Type::CogSog,
                                  Type::Hdop,
                                  Type::Deviation,
                                  Type::MagneticVariation,
                                  Type::Heading,
                                  Type::AisOwnShip,
                                  Type::AisTarget,
                                  Type::Depth,
                                  Type::WaterTemperature,
                                  Type::RadarParameters,
                                  Type::ArpaTtm,
                                  Type::ArpaTtd,
                                  Type::ArpaTlb,
                                  Type::ArpaTll,
                                  Type::SpeedThroughWater,
                                  Type::RateOfTurn,
                                  Type::Anemometer};

} // namespace

Sensors::Sensors(QObject *parent) : QObject(parent) {}

bool Sensors::initialize()
{
    // Runs while the station still counts as a slave and, at first start, the map is empty, so
    // filterData() lets the manual records through as own data.
    injectManualValues();

    // Without a handler the station stays in the slave role. Its own data is still taken as long
    // as no event marked as the master's arrives.
    if (const auto *bridge = app().GetMasterSlaveHandler()) {
        m_isMaster = bridge->isMaster();
        connect(bridge, &MasterSlaveHandler::isMasterChanged, this, [this](bool isMaster) { m_isMaster = isMaster; });
    }

    m_fromMaster.clear();
    for (const Type type : kSharedTypes)
        m_fromMaster[type] = false;
    return true;
}

void Sensors::injectManualValues()
{
    const auto manager = app().getSensorManager();
    if (!manager)
        return;

    if (const ManualHeading manual = manager->getManualHeading(); manual.inUse) {
        auto record = std::make_shared<CompassHeading>();
        record->heading = manual.course;
        record->modeIndicator = GnssModeIndicator::Manual;
        injectManual(record);
    }
    if (const ManualSpeed manual = manager->getManualSTW(); manual.inUse) {
        auto record = std::make_shared<SpeedTroughWater>();
        record->speed = manual.speedKn;
        record->valid = true;
        injectManual(record);
    }
}

void Sensors::injectManual(std::shared_ptr<SensorData> record)
{
    // The switch to the manual source is announced before its value, so listeners know the source
    // when the record reaches them.
    setSensorSwitched({record->type(), record->dataType(), "", kManualSource});
    setData({record->dataType(), record, kManualSource});
}

void Sensors::setData(const SensorDataEvent &event)
{
    if (!m_isMaster) {
        // Marked before the filter is asked. For example, a master's Heading sets its entry to
        // true and passes; the next own Heading finds true and is refused. A master workstation
        // skips both steps and takes every event.
        if (event.fromMaster)
            setDataFromMasterAvaliable(event.dataType, true);
        if (!filterData(event.fromMaster, event.dataType))
            return;
    }

    // Listeners are called before the dispatch, so a directly connected slot still sees own ship's
    // previous values.
    emit sensorDataReceived(event);

    auto *ownShip = app().GetOwnShip();
    if (ownShip && isCRCValid(event))
        dispatchSensorData(event, *ownShip);
}

bool Sensors::filterData(bool fromMaster, Type type) const
{
    if (std::find(kOwnOnlyTypes.begin(), kOwnOnlyTypes.end(), type) != kOwnOnlyTypes.end())
        return !fromMaster;
    // A type that is not in the map is taken from either side. The master's data passes whatever
    // the entry says, while own data passes until the entry turns true.
    const auto entry = m_fromMaster.find(type);
    return fromMaster || entry == m_fromMaster.end() || !entry->second;
}

void Sensors::setSensorSwitched(const SwitchSensor &switchInfo)
{
    auto *ownShip = app().GetOwnShip();
    if (!ownShip)
        return;
    // Values are cleared before the signal, so directly connected listeners already find them
    // gone. Without an own ship, neither step happens.
    if (switchInfo.currentName.empty())
        invalidateSensorData(switchInfo.dataType, *ownShip);
    emit sensorSwitched(switchInfo);
}

void Sensors::setSensorConfigChanged(const SensorConfig &config)
{
    emit sensorConfigChanged(config);
    dispatchSensorConfig(config);
}

void Sensors::setDataFromMasterAvaliable(Type type, bool available)
{
    const auto [entry, isNew] = m_fromMaster.try_emplace(type, available);
    // exchange() stores the new flag and returns the old one. A change from false to true is
    // signalled, true to true is not, and a new entry always is, even one that starts as false.
    if (std::exchange(entry->second, available) != available || isNew)
        emit dataFromMasterAvaliableChanged();
}

void Sensors::setNoDataFromMaster()
{
    auto *ownShip = app().GetOwnShip();
    if (!ownShip)
        return;

    bool changed = false;
    for (auto &[type, available] : m_fromMaster) {
        // Types that the master did not supply are skipped, so values from the station's own
        // sensors survive the loss of the master.
        if (!available)
            continue;
        invalidateSensorData(type, *ownShip);
        available = false;
        changed = true;
    }
    // One signal covers the whole loop, sent when all the flags are down, so a listener that
    // fetches the map sees its final state.
    if (changed)
        emit dataFromMasterAvaliableChanged();
}

} // namespace qorvanta::ecs::sensorsProc
