/*
 * Turns anemometer records and the ship's heading and speed through the water into the wind that
 * WindQmlModel shows. An accepted record is stored under its reference and marked live, and a
 * timer later takes that mark from readings that have grown old. When the live references change,
 * updateAvailableTypes runs first and may switch the displayed kind. updateData then works out the
 * wind for that kind, which it reads back from the model, so the two must keep this order.
 */
#include "ownship/wind/WindModelController.h"

#include "core/App.h"
#include "core/ecsUtils.h"
#include "ownship/sensors/SensorEventChecks.h"
#include "ownship/sensors/Sensors.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/support/Clock.h"

#include <cmath>

namespace qorvanta::ecs::gui {

using sensors::AnemometerData;
using sensorsProc::Sensors;
using vessel::OwnShip;
using enum WindQmlModel::WindTypes;

namespace {

// Both the timer's interval and the age limit of a reading, so a reading is dropped at the first
// tick that finds it too old, not at the moment it passes the limit.
constexpr int kExpiryMs = 5000;
constexpr double kKnotsPerMetrePerSecond = 1.94;
constexpr double kKnotsPerKilometrePerHour = 0.5399;

double speedInKnots(const AnemometerData &record)
{
    switch (record.speedUnit) {
    case AnemometerData::SpeedUnit::MetresPerSecond: return record.windSpeed * kKnotsPerMetrePerSecond;
    case AnemometerData::SpeedUnit::KilometresPerHour: return record.windSpeed * kKnotsPerKilometrePerHour;
    // Any other unit is taken to be knots already. For comparison, 10 metres per second becomes
    // 19.4 above.
    default: return record.windSpeed;
    }
}

/// The kinds that can be offered while a reference is being received.
QSet<WindQmlModel::WindTypes> typesFrom(AnemometerData::WindType reference)
{
    switch (reference) {
    case AnemometerData::WindType::True:
    case AnemometerData::WindType::Magnetic: return {WIND_TRUE};
    // The apparent wind is enough for all three, since calcRelativeWind derives the other two from
    // it.
    case AnemometerData::WindType::Relative: return {WIND_TRUE, WIND_RELATIVE, WIND_THEORETICAL};
    case AnemometerData::WindType::Theoretical: return {WIND_THEORETICAL};
    default: return {};
    }
}

/// The reference whose records hold a kind as it is shown.
AnemometerData::WindType referenceOf(WindQmlModel::WindTypes type)
{
    switch (type) {
    case WIND_TRUE: return AnemometerData::WindType::True;
    case WIND_RELATIVE: return AnemometerData::WindType::Relative;
    case WIND_THEORETICAL: return AnemometerData::WindType::Theoretical;
    // None makes updateData leave the wind in the model as it is, which is the case while the
    // displayed kind is still WIND_UNKNOWN.
    default: return AnemometerData::WindType::None;
    }
}

} // namespace

WindModelController::WindModelController(WindQmlModel *model, QObject *parent) : QObject(parent), m_model(model) {}

// To be called once, as a second call would double the connections. Without a model nothing is
// connected, and that keeps the handlers, which use the model unchecked, from running.
bool WindModelController::initialize()
{
    if (!m_model)
        return true;

    if (const Sensors *hub = app().GetSensors()) {
        connect(hub, &Sensors::sensorDataReceived, this, &WindModelController::sensorDataReceived);
        connect(hub, &Sensors::sensorSwitched, this, &WindModelController::sensorSwitched);
    }
    if (const OwnShip *ownShip = app().GetOwnShip()) {
        connect(ownShip, &OwnShip::stwChanged, this, [this](double stwKn) {
            m_stwKn = stwKn;
            updateData();
        });
        connect(ownShip, &OwnShip::hdgChanged, this, [this](double heading) {
            m_heading = heading;
            updateData();
        });
    }
    connect(&m_expiryTimer, &support::Timer::timeout, this, &WindModelController::timeout);
    connect(m_model, &WindQmlModel::displayWindTypeChanged, this, &WindModelController::displayWindTypeChanged);
    return true;
}

void WindModelController::sensorDataReceived(const sensors::SensorDataEvent &event)
{
    if (event.dataType != sensors::SensorDatatype::Anemometer || !isCRCValid(event))
        return;
    if (const auto *record = recordOf<AnemometerData>(event))
        updateWindData(*record);
}

void WindModelController::updateWindData(const AnemometerData &record)
{
    const Reading fresh{{speedInKnots(record), record.windAngle}, support::Clock::steadyMs(), true};
    // A reference met for the first time gets a default Reading, which is not live, so it brings
    // the offered kinds up to date just as a returning one does.
    const bool wasLive = std::exchange(m_readings[record.windType], fresh).isLive;
    // A running timer is not restarted, or a steady stream of one reference would keep putting off
    // the expiry of the others.
    if (!m_expiryTimer.isActive())
        m_expiryTimer.start(kExpiryMs);
    m_model->setWindAvailable(true);
    if (!wasLive)
        updateAvailableTypes();
    updateData();
}

void WindModelController::sensorSwitched(const sensors::SwitchSensor &switchInfo)
{
    // An empty name is taken to mean that there is no anemometer. The next accepted record makes
    // the wind available and starts the timer again.
    if (switchInfo.dataType == sensors::SensorDatatype::Anemometer && switchInfo.currentName.empty()) {
        m_expiryTimer.stop();
        m_model->setWindAvailable(false);
    }
    updateData();
}

void WindModelController::timeout()
{
    const qint64 nowMs = support::Clock::steadyMs();
    bool anyExpired = false;
    for (auto &[reference, reading] : m_readings) {
        // A reading aged exactly 5000 ms stays live, one of 5001 ms does not. It keeps its place
        // in the map, because calcWind can still fall back on it.
        if (reading.isLive && nowMs - reading.receivedMs > kExpiryMs) {
            reading.isLive = false;
            anyExpired = true;
        }
    }
    if (anyExpired) {
        updateAvailableTypes();
        updateData();
    }
}

// Offers the union of what the live references allow. When the displayed kind is not among them,
// the lowest enum value is taken, so the choice does not depend on the order of the set: true wind
// comes before relative wind.
void WindModelController::updateAvailableTypes()
{
    QSet<WindQmlModel::WindTypes> types;
    for (const auto &[reference, reading] : m_readings) {
        if (reading.isLive)
            types += typesFrom(reference);
    }
    m_model->setAvailableWindTypes(types);

    // The operator's choice stands for as long as it can be shown.
    if (!types.isEmpty() && !types.contains(m_model->displayedType()))
        m_model->setDisplayedType(*std::min_element(types.cbegin(), types.cend()));
}

void WindModelController::displayWindTypeChanged(WindQmlModel::WindTypes type)
{
    m_model->setDisplayedType(type);
    updateData();
}

void WindModelController::updateData()
{
    // Set ahead of the wind, because the model adds this angle to a true wind when windInfo() is
    // read. On a heading of 90, north lies 90 degrees to port.
    m_model->setNordAngle(std::isnan(m_heading) ? kNoAngle : ecsUtils::normalizeAngle(-m_heading));
    if (referenceOf(m_model->displayedType()) != Reference::None)
        m_model->setWindInfo(calcWind(m_model->displayedType()));
}

// A record of the wanted kind wins even after it has expired, unless the apparent wind is still
// live and can replace it. For relative wind both pointers lead to the same reading, so
// calcRelativeWind is asked for true or theoretical wind only.
WindQmlModel::WindInfo WindModelController::calcWind(WindQmlModel::WindTypes type) const
{
    const Reading *direct = reading(referenceOf(type));
    const Reading *apparent = reading(Reference::Relative);
    const bool isOvertaken = direct && !direct->isLive && apparent && apparent->isLive;

    WindQmlModel::WindInfo info;
    if (direct && !isOvertaken)
        info = {direct->wind.speedKn, direct->wind.angle, type};
    else if (apparent)
        info = calcRelativeWind(apparent->wind, type);
    // One NaN is enough to give the default info, whose kind is WIND_UNKNOWN, and windInfo() then
    // returns an empty list.
    return std::isnan(info.speedKn) || std::isnan(info.angle) ? WindQmlModel::WindInfo() : info;
}

WindQmlModel::WindInfo WindModelController::calcRelativeWind(const Wind &apparent, WindQmlModel::WindTypes type) const
{
    if (std::isnan(m_heading) || std::isnan(m_stwKn))
        return {};
    const Wind wind = calcTrueWind(apparent, m_heading, m_stwKn);
    // Theoretical wind is the true wind measured from the bow: from 225 degrees on a heading of 90
    // it stands at 135.
    return {wind.speedKn, type == WIND_TRUE ? wind.angle : ecsUtils::normalizeAngle(wind.angle - m_heading), type};
}

const WindModelController::Reading *WindModelController::reading(Reference reference) const
{
    const auto found = m_readings.find(reference);
    return found == m_readings.end() ? nullptr : &found->second;
}

} // namespace qorvanta::ecs::gui
