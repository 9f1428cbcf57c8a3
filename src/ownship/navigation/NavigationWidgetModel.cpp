/*
 * Turns sensor events into state signals for the rows of the navigation display. One table ties
 * each row to a sensor type and a kind of record, and data, switches and configuration changes all
 * find their rows through it. A record passes the checksum test and then a verdict before its row
 * is told the state of its data and of its source; a switch or a new configuration flags rows
 * until records come in again. HDOP and RMS have no row and take their own paths. The area name,
 * the distance mark and the list of sensor troubles are kept here for display as well.
 */
#include "ownship/navigation/NavigationWidgetModel.h"

#include "core/App.h"
#include "core/Log.h"
#include "ownship/NavValues.h"
#include "ownship/navigation/RowVerdict.h"
#include "ownship/navigation/SensorTroubleText.h"
#include "ownship/sensors/ConfiguredSensors.h"
#include "ownship/sensors/SensorEventChecks.h"
#include "ownship/sensors/Sensors.h"
#include "ownship/vessel/Odometer.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISceneInfo.h"
#include "platform/support/Notify.h"
#include "settings/Settings.h"

#include <QtQml>

#include <algorithm>

namespace qorvanta::ecs::gui {

using namespace qorvanta::sensors;
using sensorsProc::Sensors;
using settings::VesselSettings;
using Model = NavigationWidgetModel;

namespace {

// A data event is matched by dataType alone, a configuration change by sensorType alone, and a
// switch by both.
struct RowSource {
    Model::E_NavDataRoles role;
    SensorType sensorType;
    SensorDatatype dataType;
};

// COG and SOG share one kind of record, so a single CogSog event updates two rows. A new
// configuration of the Position sensor touches three: COG, SOG and POS. Each role stands here
// once, which getActiveSensorName() relies on when it stops at the first match.
constexpr RowSource kRowSources[] = {
    {Model::COG_ROLE, SensorType::Position, SensorDatatype::CogSog},
    {Model::HDG_ROLE, SensorType::Heading, SensorDatatype::Heading},
    {Model::SOG_ROLE, SensorType::Position, SensorDatatype::CogSog},
    {Model::STW_ROLE, SensorType::SpeedLog, SensorDatatype::SpeedThroughWater},
    {Model::DPT_ROLE, SensorType::EchoSounder, SensorDatatype::Depth},
    {Model::POS_ROLE, SensorType::Position, SensorDatatype::LatLon},
    {Model::ROT_ROLE, SensorType::Heading, SensorDatatype::RateOfTurn},
    {Model::WIND_ROLE, SensorType::Weather, SensorDatatype::Anemometer},
};

/// Position, COG and SOG, heading, speed through the water and wind; depth and rate of turn share the plain rule.
bool hasOwnRule(SensorDatatype type)
{
    using enum SensorDatatype;
    return type == LatLon || type == CogSog || type == Heading || type == SpeedThroughWater || type == Anemometer;
}

// May return null, so callers test the result.
const vessel::Odometer *odometer()
{
    const auto *ownShip = app().GetOwnShip();
    ECS_REQUIRE(ownShip, "ownship is nullptr", return nullptr);
    return ownShip->odometer();
}

QString getSensorName(const SensorDataEvent &event)
{
    // A name from the master is shown as it came, with a prefix and without asking the local
    // manager: "GPS1" becomes "M_GPS1".
    if (event.fromMaster)
        return "M_" + QString::fromStdString(event.sensorName);
    const auto manager = app().getSensorManager();
    return manager ? QString::fromStdString(manager->getDisplayName(event.sensorName)) : QString();
}

/// What qualifies the COG or SOG of an estimated position.
QString driftText(Model::E_NavDataRoles role)
{
    const auto manager = app().getSensorManager();
    if (!manager)
        return {};
    const Drift drift = manager->getDrift();
    // Any role but COG gets the speed. The caller asks only for CogSog events, so that other role
    // is SOG.
    return role == Model::COG_ROLE ? Model::tr("Drift %1°").arg(drift.direction)
                                   : Model::tr("Drift %1 kn").arg(drift.speedKn);
}

// An absolute mark of 12.34 reads "12.3 km"; a relative one named "A" at -250 reads "A -250 m".
// Zero is tested before the kind of mark, so it gives "N/D" for both.
QString distanceMarkText(const DistanceMarkInfo &mark)
{
    if (mark.distance == 0)
        return Model::tr("N/D");
    if (!mark.isRelative)
        return QString::number(mark.distance, 'f', 1) + " " + Model::tr("km");
    // The sign is written apart from the number, hence the absolute value on the next line.
    return QString::fromStdWString(mark.name) + (mark.distance > 0 ? " +" : " -") +
           QString::number(std::abs(mark.distance), 'f', 0) + " " + Model::tr("m");
}

} // namespace

NavigationWidgetModel::NavigationWidgetModel(QObject *parent) : QObject(parent), m_distanceMark(tr("N/D"))
{
    // Lets QML refer to the type by name but not create it; instances come from C++.
    qmlRegisterUncreatableType<NavigationWidgetModel>("qrv.navigationData", 1, 0, "NavigationData", "");
}

// Call it once, as repeated connections would repeat each signal. The odometer is connected first
// because it does not need the sensor manager; without a manager the rest is skipped, the first
// RMS state included.
void NavigationWidgetModel::initialize()
{
    if (const auto *counters = odometer())
        connect(counters, &vessel::Odometer::distanceChanged, this, &Model::odometerDistanceChanged);

    ECS_REQUIRE(app().getSensorManager(), "sensor manager is nullptr", return);
    if (const Sensors *hub = app().GetSensors()) {
        connect(hub, &Sensors::sensorConfigChanged, this, &Model::onSensorConfigChanged);
        connect(hub, &Sensors::sensorSwitched, this, &Model::onSensorSwitched);
        connect(hub, &Sensors::sensorDataReceived, this, &Model::onSensorDataReceived);
    }
    // No sensor has told an RMS yet.
    onSensorSwitched({SensorType::Position, SensorDatatype::Deviation, "", ""});
}

void NavigationWidgetModel::onSensorDataReceived(const SensorDataEvent &event)
{
    // processSkp() dereferences the data without a test of its own and relies on this one.
    if (!event.data)
        return;
    if (event.dataType == SensorDatatype::Hdop)
        return processHdop(event);
    if (event.dataType == SensorDatatype::Deviation)
        return processSkp(event);

    // Stays empty for a kind of record that no row shows, and processRows() then does nothing.
    std::vector<E_NavDataRoles> roles;
    for (const RowSource &source : kRowSources) {
        if (source.dataType == event.dataType)
            roles.push_back(source.role);
    }
    processRows(roles, event);
}

void NavigationWidgetModel::processRows(const std::vector<E_NavDataRoles> &roles, const SensorDataEvent &event)
{
    if (roles.empty())
        return;
    // A garbled record says nothing reliable about its source, so only the data is marked and the
    // source keeps its last state and name.
    if (!isCRCValid(event)) {
        for (const E_NavDataRoles role : roles)
            emit dataTypeDataChanged(role, DataState_Error);
        return;
    }
    // Without a verdict the rows stay as they are.
    const auto verdict = judgeRecord(event);
    if (!verdict)
        return;
    const QString name = getSensorName(event);
    // Worked out for each role, because COG and SOG of an estimated position carry different
    // texts: the drift's direction and its speed.
    const auto info = [&](E_NavDataRoles role) {
        const bool isDrift = event.dataType == SensorDatatype::CogSog && event.sensorName == kEstimatedPositionSource;
        return isDrift ? driftText(role) : verdict->info;
    };

    // Listeners rely on the order: the source first for the kinds of their own rules, the data first for the others.
    if (!hasOwnRule(event.dataType)) {
        for (const E_NavDataRoles role : roles) {
            emit dataTypeDataChanged(role, verdict->data, info(role));
            emit dataTypeSensorChanged(role, verdict->source, name);
        }
        return;
    }
    // Two loops, so that for a CogSog event both COG and SOG have their source before either gets
    // its data.
    for (const E_NavDataRoles role : roles)
        emit dataTypeSensorChanged(role, verdict->source, name);
    for (const E_NavDataRoles role : roles)
        emit dataTypeDataChanged(role, verdict->data, info(role));
}

void NavigationWidgetModel::processHdop(const SensorDataEvent &event)
{
    // A garbled or unexpected record leaves the last judgement standing. The limit itself still
    // counts as good.
    if (const auto *record = recordOf<GnssHdop>(event); record && isCRCValid(event))
        setIsHdopGood(record->hdop <= kMaxGoodHdop);
}

void NavigationWidgetModel::processSkp(const SensorDataEvent &event)
{
    // The checksum decides first: a record that fails it is an error, whatever its validity flag
    // says. An intact record without a valid value is only a warning.
    if (isCRCValid(event))
        emit skpStateChanged(event.data->isValid() ? DataState_Normal : DataState_Warning);
    else
        emit skpStateChanged(DataState_Error);
}

void NavigationWidgetModel::onSensorSwitched(const SwitchSensor &switchInfo)
{
    if (switchInfo.dataType == SensorDatatype::Deviation) {
        ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return);
        // An RMS entered by hand does not depend on a sensor, so a switch leaves its state alone.
        if (settings::get(VesselSettings::RMS_FROM_SENSOR).toBool())
            emit skpStateChanged(DataState_Error);
        return;
    }
    for (const RowSource &source : kRowSources) {
        // Both must match: a switch for one kind of record leaves the sensor's other rows
        // untouched.
        if (source.dataType == switchInfo.dataType && source.sensorType == switchInfo.sensorType)
            processSensor(source.role, source.sensorType, false);
    }
}

void NavigationWidgetModel::onSensorConfigChanged(const SensorConfig &config)
{
    for (const RowSource &source : kRowSources) {
        // A configuration covers the whole sensor, so all its rows are flagged, but their data
        // keeps its state. A switch marks the data too.
        if (source.sensorType == config.type)
            processSensor(source.role, source.sensorType, true);
    }
}

/// Flags a row until its next record names the source again. A row that no sensor is meant to feed is not flagged.
void NavigationWidgetModel::processSensor(E_NavDataRoles role, SensorType type, bool keepData)
{
    const auto manager = app().getSensorManager();
    ECS_REQUIRE(manager, "sensor manager is nullptr", return);
    const E_DataTypeState state = hasSensor(*manager, type) ? DataState_Error : DataState_Normal;
    // The empty name clears the one shown.
    emit dataTypeSensorChanged(role, state, {});
    if (!keepData)
        emit dataTypeDataChanged(role, state);
}

QString NavigationWidgetModel::getActiveSensorName(E_NavDataRoles role) const
{
    const auto manager = app().getSensorManager();
    ECS_REQUIRE(manager, "sensor manager is nullptr", return {});
    for (const RowSource &source : kRowSources) {
        if (source.role == role)
            return QString::fromStdString(
                manager->getDisplayName(manager->getActiveSensor(source.sensorType, source.dataType)));
    }
    return {};
}

void NavigationWidgetModel::setIsHdopGood(bool isHdopGood)
{
    support::setAndNotify(this, m_isHdopGood, isHdopGood, &Model::isHdopGoodChanged);
}

void NavigationWidgetModel::setSKP(double skp, bool from_sensor)
{
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return);
    // With the sensor chosen, the state is an error until processSkp() gets a record; a value
    // entered by hand is normal at once.
    emit skpStateChanged(from_sensor ? DataState_Error : DataState_Normal);
    settings::set(VesselSettings::RMS_FROM_SENSOR, from_sensor);
    settings::set(VesselSettings::MANUAL_RMS, skp);
}

void NavigationWidgetModel::saveNavDataOrderAndVisible(const QVariantList &navData)
{
    settings::set(settings::EcsSettings::NAV_WIDGET_DATA_ORDER_AND_VISIBLE, navData);
}

double NavigationWidgetModel::getTripDistance() const
{
    const auto *counters = odometer();
    // -1 tells a missing odometer from a trip of zero; getTotalDistance() does the same.
    return counters ? counters->tripDistance() : -1;
}

double NavigationWidgetModel::getTotalDistance() const
{
    const auto *counters = odometer();
    return counters ? counters->totalDistance() : -1;
}

void NavigationWidgetModel::setAreaName(const QString &name)
{
    // Runs at once on this object's thread and is queued from any other, so the member is written
    // and the signal sent on one thread only. The name is captured by value because the caller's
    // reference may be gone by then.
    QMetaObject::invokeMethod(this, [this, name] {
        m_areaName = name;
        emit areaNameChanged(name);
    });
}

void NavigationWidgetModel::setDistMark(const DistanceMarkInfo &mark)
{
    // Goes through the object's thread like setAreaName(), with its own copy of the mark.
    // Listeners get the finished text, not the mark.
    QMetaObject::invokeMethod(this, [this, mark] {
        m_distanceMark = distanceMarkText(mark);
        emit distanceMarkChanged(m_distanceMark);
    });
}

void NavigationWidgetModel::sensorStatusAdded(const SensorTrouble &trouble)
{
    // A trouble is held once however often it is reported, so a single removal clears it.
    if (std::find(m_troubles.begin(), m_troubles.end(), trouble) != m_troubles.end())
        return;
    m_troubles.push_back(trouble);
    emit sensorsStatusChanged();
}

void NavigationWidgetModel::sensorStatusRemoved(const SensorTrouble &trouble)
{
    // Removing a trouble that is not listed sends no signal.
    if (m_troubles.remove(trouble) > 0)
        emit sensorsStatusChanged();
}

QStringList NavigationWidgetModel::sensorsStatusList() const
{
    QStringList lines;
    for (const SensorTrouble &trouble : m_troubles) {
        // Troubles without a text are left out, so there may be fewer lines than troubles. The
        // lines keep the order in which the troubles were added.
        if (const QString text = sensorTroubleText(trouble); !text.isEmpty())
            lines << text;
    }
    return lines;
}

} // namespace qorvanta::ecs::gui
