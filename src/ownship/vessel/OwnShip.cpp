/*
 * Passes the vessel's settings and sensor values to the engine's own ship as attributes and reads
 * them back from there, so that no second copy of motion or dimensions is kept here. initialize()
 * has to bind the ship first: until then the attribute getters give not-a-number, and the
 * attribute setters change and signal nothing. Settings arrive through one slot, which passes a
 * value on as it is or works out the dimensions or the RMS again, while sensor values arrive
 * through the setters. The weak pointer is locked for each access, so a ship that the engine has
 * dropped counts as not bound.
 */
#include "ownship/vessel/OwnShip.h"

#include "core/App.h"
#include "core/Log.h"
#include "ownship/NavValues.h"
#include "ownship/vessel/Odometer.h"
#include "ownship/vessel/VesselGeometry.h"
#include "platform/engine/IOwnShipManager.h"
#include "platform/engine/ISdkManager.h"
#include "platform/support/Notify.h"
#include "platform/support/Timer.h"
#include "settings/Settings.h"

#include <cmath>
#include <map>

namespace qorvanta::ecs::vessel {

using settings::CommonData;
using settings::VesselSettings;
using Attribute = VesselAttributeCode;

namespace {

// Restoring needs the main scene, and a try that fails stores the watch as off. The start gets
// these 5 seconds before that single try.
constexpr int kAnchorWatchRestoreDelayMs = 5000;

/// The settings that the engine gets just as they are stored.
const std::map<int, Attribute> kAttributeSettings = {
    {VesselSettings::TURN_RADIUS, Attribute::TurnRadius},
    {VesselSettings::ECONOMIC_SPEED, Attribute::EconomicSpeed},
    {VesselSettings::DEVIATION_STBD, Attribute::DeviationStarboard},
    {VesselSettings::DEVIATION_PORT, Attribute::DeviationPort},
    {VesselSettings::MAX_DRIFT_ANGLE, Attribute::MaxDriftAngle},
};

// Keys that change the outline. A key that updateVesselDimensions() reads has to stand here, or
// its change has no effect until something else calls for the update. BARGE_IS_EXIST is in the
// next list too, since a barge alters both sets of figures.
const QList<int> kHorizontalSettings = {
    VesselSettings::VESSEL_CCRP_A, VesselSettings::VESSEL_CCRP_B,  VesselSettings::VESSEL_CCRP_C,
    VesselSettings::VESSEL_CCRP_D, VesselSettings::BARGE_IS_EXIST, VesselSettings::BARGE_POSITION,
    VesselSettings::BARGE_LENGTH,  VesselSettings::BARGE_WIDTH,
};

// The draughts matter for the height as well as for the depth: a hull that floats 1 m lighter than
// designed stands 1 m higher.
const QList<int> kVerticalSettings = {
    VesselSettings::VESSEL_HEIGHT_MAX,
    VesselSettings::VESSEL_DRAUGHT_CURRENT,
    VesselSettings::VESSEL_DRAUGHT_MAX,
    VesselSettings::VESSEL_CLEARENCE,
    VesselSettings::VESSEL_DRAUGHT_DESIGNED_WATERLINE,
    VesselSettings::BARGE_IS_EXIST,
    VesselSettings::BARGE_HEIGHT_MAX,
    VesselSettings::BARGE_DRAUGHT_CURRENT,
    VesselSettings::BARGE_DRAUGHT_MAX,
    VesselSettings::BARGE_CLEARENCE,
    VesselSettings::BARGE_DRAUGHT_DESIGNED_WATERLINE,
};

// A stored value that does not convert to a number gives 0, not not-a-number, as QVariant does.
double metres(VesselSettings::Key key)
{
    return settings::get(key).toDouble();
}

bool hasBarge()
{
    return settings::get(VesselSettings::BARGE_IS_EXIST).toBool();
}

} // namespace

// The odometer is a child object, so Qt deletes it together with the ship, and the pointer is
// never null.
OwnShip::OwnShip(QObject *parent) : QObject(parent), m_odometer(new Odometer(this))
{
    // Qt must know the type at run time before a queued call can carry a coordinate.
    qRegisterMetaType<QGeoCoordinate>();
}

// The order matters: the ship is bound first, because the settings and the restored position are
// written to it. A failed check leaves at once, and then neither the settings are followed nor the
// odometer started.
void OwnShip::initialize()
{
    const auto sdk = app().getSDKManager();
    if (!sdk)
        return;
    const IOwnShipManager *ships = sdk->getOwnShipManager();
    ECS_REQUIRE(ships, "ownShipManager is nullptr", return);
    // A weak pointer does not keep the ship alive, so it is locked once here just to prove that
    // there is one.
    m_ship = ships->getOwnShip(IOwnShipManager::kMainShip);
    ECS_REQUIRE(m_ship.lock(), "sdk ownship is nullptr", return);

    followVesselSettings();
    restoreLastPosition();
    support::Timer::singleShot(kAnchorWatchRestoreDelayMs, this, [this] { restoreAnchorWatch(); });
    m_odometer->initialize(this);
}

// The signal reports only changes, so the stored values are first sent by hand, the plain
// attributes through the same slot that later takes the changes.
void OwnShip::followVesselSettings()
{
    const auto *store = settings::store<VesselSettings>();
    if (!store)
        return;
    for (const auto &entry : kAttributeSettings)
        onVesselSettingsChanged(entry.first, store->getSetting(VesselSettings::Key(entry.first)));
    updateVesselDimensions();
    updateVesselVerticalDimensions();
    applyManualRms();
    connect(store, &VesselSettings::settingChanged, this, &OwnShip::onVesselSettingsChanged);
}

// The checks are not exclusive, because one key can belong to several groups: BARGE_IS_EXIST
// updates the horizontal and the vertical dimensions.
void OwnShip::onVesselSettingsChanged(int setting, const QVariant &value)
{
    if (const auto entry = kAttributeSettings.find(setting); entry != kAttributeSettings.end()) {
        if (!setAttribute(entry->second, value))
            ECS_ERROR << "failed to set ownship attribute:" << setting;
    }
    if (kHorizontalSettings.contains(setting))
        updateVesselDimensions();
    if (kVerticalSettings.contains(setting))
        updateVesselVerticalDimensions();
    if (setting == VesselSettings::MANUAL_RMS || setting == VesselSettings::RMS_FROM_SENSOR)
        applyManualRms();
}

// While the RMS comes from a sensor, the manual figure is ignored and the present one stays until
// setRMS() is called. Switching back to manual applies the stored figure at once.
void OwnShip::applyManualRms()
{
    if (!settings::get(VesselSettings::RMS_FROM_SENSOR).toBool())
        setRMS(metres(VesselSettings::MANUAL_RMS));
}

void OwnShip::restoreLastPosition()
{
    ECS_REQUIRE(app().GetSettings(), "settings are nullptr", return);
    const auto *store = settings::store<CommonData>();
    ECS_REQUIRE(store, "commonData is nullptr", return);
    // A home that never had a fix has no position until its first one.
    const std::optional<QGeoCoordinate> last = store->lastFix();
    if (!last)
        return;
    // The position is given as last known and m_hasHadFix stays false, so that hasHadFix() can
    // tell a restored position from a received one.
    if (const auto ship = m_ship.lock())
        ship->setLastKnownPosition(*last);
    emit positionChanged(last->latitude(), last->longitude());
}

QGeoCoordinate OwnShip::position() const
{
    const auto ship = m_ship.lock();
    return ship ? ship->getPosition() : QGeoCoordinate();
}

void OwnShip::SetPosition(double latitude, double longitude, float offsetX, float offsetY, double deltaLat,
                          double deltaLon)
{
    const auto ship = m_ship.lock();
    if (!ship)
        return;

    // Shifts the antenna's position to the CCRP with the heading known now. The parameters are
    // changed in place, so the engine, the anchor watch and the signal all work from the shifted
    // values.
    calcCoordOffset(latitude, longitude, int(offsetX), int(offsetY));
    ship->setPosition({latitude, longitude});
    m_hasHadFix = true;
    m_offsetX = offsetX;
    m_offsetY = offsetY;
    m_deltaLat = deltaLat;
    m_deltaLon = deltaLon;
    // Has to follow setPosition(), since the watch asks the engine's ship whether it has left the
    // circle. The offsets and corrections are stored before the signal, so that a slot reads those
    // of this fix.
    processAnchorWatch();
    emit positionChanged(latitude, longitude);
}

// An invalid coordinate clears the engine's position, and the offsets return to their not-received
// mark. m_hasHadFix is kept: it tells whether there ever was a fix, not whether there is one now.
void OwnShip::setNoPosition()
{
    const auto ship = m_ship.lock();
    if (!ship)
        return;
    ship->setPosition({});
    m_offsetX = m_offsetY = kNotReceived;
    emit positionChanged(kNoValue, kNoValue);
}

void OwnShip::calcCoordOffset(double &latitude, double &longitude, int x, int y) const
{
    // The signs turn because moveInShipFrame() counts forward and starboard, and this method
    // astern and port. With an antenna 10 m forward and heading 0, x is 10, forward becomes -10,
    // and the latitude falls by about 0.00009 degrees. Without a heading the coordinate stays that
    // of the antenna.
    moveInShipFrame(latitude, longitude, hdg(), -x, -y);
}

double OwnShip::attribute(Attribute code) const
{
    const auto ship = m_ship.lock();
    QVariant value;
    // No ship, no such attribute and a type that is no number all end as the same missing value,
    // so callers need only one test.
    return ship && ship->getAttribute(code, value) && value.canConvert<double>() ? value.toDouble() : kNoValue;
}

// False without a ship or when the engine refuses the value. The motion setters signal only on
// true, so listeners never hear of a value that was not stored.
bool OwnShip::setAttribute(Attribute code, const QVariant &value)
{
    const auto ship = m_ship.lock();
    return ship && ship->setAttribute(code, value);
}

// clang-format off
double OwnShip::cog() const { return attribute(Attribute::CourseOverGround); }
double OwnShip::sog() const { return attribute(Attribute::SpeedOverGround); }
double OwnShip::hdg() const { return attribute(Attribute::Heading); }
double OwnShip::ctw() const { return attribute(Attribute::CourseThroughWater); }
double OwnShip::stw() const { return attribute(Attribute::SpeedThroughWater); }
double OwnShip::rot() const { return attribute(Attribute::RateOfTurn); }
double OwnShip::ccrpA() const { return attribute(Attribute::CcrpToBow); }
double OwnShip::ccrpB() const { return attribute(Attribute::CcrpToStern); }
double OwnShip::ccrpC() const { return attribute(Attribute::CcrpToPort); }
double OwnShip::ccrpD() const { return attribute(Attribute::CcrpToStarboard); }
double OwnShip::safetyDepth() const { return attribute(Attribute::SafetyDepth); }
double OwnShip::safetyHeight() const { return attribute(Attribute::SafetyHeight); }
// clang-format on

void OwnShip::setCog(double cog)
{
    if (setAttribute(Attribute::CourseOverGround, cog))
        emit cogChanged(cog);
}

void OwnShip::setSog(double sog)
{
    if (setAttribute(Attribute::SpeedOverGround, sog))
        emit sogChanged(sog);
}

void OwnShip::setHdg(double heading, double delta)
{
    if (!setAttribute(Attribute::Heading, heading))
        return;
    // Stored only with an accepted heading and before the signal, so that a slot that reads
    // deltaHeading() gets the correction belonging to the new value.
    m_deltaHeading = delta;
    emit hdgChanged(heading);
}

void OwnShip::setCtw(double ctw)
{
    if (setAttribute(Attribute::CourseThroughWater, ctw))
        emit ctwChanged(ctw);
}

void OwnShip::setStw(double stw, double delta)
{
    if (!setAttribute(Attribute::SpeedThroughWater, stw))
        return;
    // Kept in step with the speed in the same way as the heading's correction.
    m_deltaStw = delta;
    emit stwChanged(stw);
}

void OwnShip::setRot(double rot)
{
    if (setAttribute(Attribute::RateOfTurn, rot))
        emit rotChanged(rot);
}

void OwnShip::setRMS(double rms)
{
    // The exchange stores the new value and returns the old one in a single step, so a reader on
    // another thread sees one or the other. Not-a-number differs from itself, so setting it
    // signals each time.
    if (m_rms.exchange(rms) != rms)
        emit rmsChanged(rms);
}

void OwnShip::setIsHdgMagnetic(bool isMagnetic)
{
    support::setAndNotify(this, m_isHdgMagnetic, isMagnetic, &OwnShip::isHdgMagneticChanged);
}

void OwnShip::setGnssModeIndicator(sensors::GnssModeIndicator indicator)
{
    if (m_gnssMode.exchange(indicator) != indicator)
        emit gnssModeIndicatorChanged(indicator);
}

void OwnShip::setCompassModeIndicator(sensors::GnssModeIndicator indicator)
{
    support::setAndNotify(this, m_compassMode, indicator, &OwnShip::compassModeIndicatorChanged);
}

void OwnShip::setTalker(const QString &talker)
{
    support::setAndNotify(this, m_talker, talker, &OwnShip::talkerChanged);
}

void OwnShip::updateVesselDimensions()
{
    // Without a ship or a settings store the attributes keep their former values and no signal is
    // sent.
    if (m_ship.expired() || !settings::store<VesselSettings>())
        return;

    Outline sides{metres(VesselSettings::VESSEL_CCRP_A), metres(VesselSettings::VESSEL_CCRP_B),
                  metres(VesselSettings::VESSEL_CCRP_C), metres(VesselSettings::VESSEL_CCRP_D)};
    // The sides are in the order bow, stern, port, starboard. With 60, 40, 8 and 8 m, a barge of
    // 30 by 10 m to starboard leaves the length at 100 m and makes the starboard side 18 m.
    if (hasBarge()) {
        sides = outlineWithBarge(sides, settings::as<BargePosition>(VesselSettings::BARGE_POSITION),
                                 metres(VesselSettings::BARGE_LENGTH), metres(VesselSettings::BARGE_WIDTH));
    }
    setAttribute(Attribute::CcrpToBow, sides.toBow);
    setAttribute(Attribute::CcrpToStern, sides.toStern);
    setAttribute(Attribute::CcrpToPort, sides.toPort);
    setAttribute(Attribute::CcrpToStarboard, sides.toStarboard);
    // Sent once, after all four sides are written, so that a slot does not read an outline that is
    // half old and half new.
    emit dimensionsChanged();
}

void OwnShip::updateVesselVerticalDimensions()
{
    if (m_ship.expired() || !settings::store<VesselSettings>())
        return;

    const HullProfile hull{metres(VesselSettings::VESSEL_DRAUGHT_CURRENT), metres(VesselSettings::VESSEL_CLEARENCE),
                           metres(VesselSettings::VESSEL_HEIGHT_MAX),
                           metres(VesselSettings::VESSEL_DRAUGHT_DESIGNED_WATERLINE)};
    const HullProfile barge{metres(VesselSettings::BARGE_DRAUGHT_CURRENT), metres(VesselSettings::BARGE_CLEARENCE),
                            metres(VesselSettings::BARGE_HEIGHT_MAX),
                            metres(VesselSettings::BARGE_DRAUGHT_DESIGNED_WATERLINE)};
    // The barge's figures stay in the settings while there is no barge, so they are passed on only
    // when one is made fast.
    const VerticalDimensions dimensions = verticalDimensions(hull, hasBarge() ? std::optional(barge) : std::nullopt);
    setAttribute(Attribute::Draught, dimensions.draught);
    setAttribute(Attribute::SafetyDepth, dimensions.safetyDepth);
    setAttribute(Attribute::SafetyHeight, dimensions.safetyHeight);
    emit verticalDimensionsChanged();
}

// Read back from the engine, so a barge is already included, and a side that is missing makes the
// length or the beam not-a-number.
Outline OwnShip::outline() const
{
    return {ccrpA(), ccrpB(), ccrpC(), ccrpD()};
}

double OwnShip::overallSize() const
{
    const Outline sides = outline();
    return std::max(sides.length(), sides.beam());
}

std::optional<SweptZone> OwnShip::maneuverZone(int accuracy) const
{
    // The two uncertainties are combined as the root of the sum of their squares: 3 m of accuracy
    // and an RMS of 4 m give 5 m, not 7.
    return sweptZone({cog(), hdg(), sog(), stw()}, outline(), std::hypot(accuracy, rms()));
}

bool OwnShip::getManeurZoneWidth(int accuracy, double &width) const
{
    const auto zone = maneuverZone(accuracy);
    if (zone)
        width = zone->width;
    return zone.has_value();
}

bool OwnShip::getManeurZoneLength(int accuracy, double &length) const
{
    const auto zone = maneuverZone(accuracy);
    if (zone)
        length = zone->length;
    return zone.has_value();
}

void OwnShip::resetTripDistance()
{
    m_odometer->resetTripDistance();
}

void OwnShip::resetTotalDistance()
{
    m_odometer->resetTotalDistance();
}

// Clears the tracks of both own ships. Only the main one is held here, so the second is looked up
// on each call; if it is not found, the main track has been cleared all the same.
void OwnShip::resetPastTrack()
{
    if (const auto ship = m_ship.lock())
        ship->clearPastTrack();

    const auto sdk = app().getSDKManager();
    const IOwnShipManager *ships = sdk ? sdk->getOwnShipManager() : nullptr;
    ECS_REQUIRE(ships, "ownShipManager is nullptr", return);
    const auto secondShip = ships->getOwnShip(IOwnShipManager::kSecondShip).lock();
    ECS_REQUIRE(secondShip, "sdk second ownship is nullptr", return);
    secondShip->clearPastTrack();
}

} // namespace qorvanta::ecs::vessel
