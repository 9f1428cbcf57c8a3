/*
 * Keeps the operator's manual values and corrections, and reckons a manual position onwards from
 * heading, speed and drift. Sensor records are corrected first and then followed, so the reckoning
 * runs on corrected values. Manual heading and speed take precedence over the measured ones, and
 * drift is added as a second velocity. The result goes out as sensor records of its own, and the
 * input is stored as JSON so that it outlasts a restart.
 */
#include "host/sensors/ManualNavigation.h"

#include "host/engine/geo/Geodesy.h"
#include "host/sensors/Angles.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace host {

using namespace qorvanta::sensors;

namespace {

// Knots times milliseconds, divided by this, gives nautical miles.
constexpr double kMsPerHour = 3'600'000;
// Caps the timer so that its end stays well within 64 bits: 1000 hours are 3.6 billion
// milliseconds.
constexpr double kLongestDriftTimerHours = 1000;

/// Calls `visit` with the key and the member of everything that is stored.
template <typename Input, typename Visitor>
void forEachStored(Input &input, Visitor visit)
{
    // Saving and loading both go through this list, so they cannot disagree. The keys are the file
    // format: after a renaming, the value stored under the old key is no longer found.
    visit("positionInUse", input.position.inUse);
    visit("latitude", input.position.latitude);
    visit("longitude", input.position.longitude);
    visit("headingInUse", input.heading.inUse);
    visit("heading", input.heading.course);
    visit("speedInUse", input.speed.inUse);
    visit("speedKn", input.speed.speedKn);
    visit("driftInUse", input.drift.inUse);
    visit("driftDirection", input.drift.direction);
    visit("driftSpeedKn", input.drift.speedKn);
    visit("driftTimerHours", input.drift.timerHours);
    visit("driftEndMs", input.driftEndMs);
    visit("latitudeCorrection", input.latitudeCorrection);
    visit("longitudeCorrection", input.longitudeCorrection);
    visit("headingCorrection", input.headingCorrection);
    visit("speedCorrectionKn", input.speedCorrectionKn);
}

template <typename Record>
Record &addEvent(std::vector<SensorDataEvent> &events, const char *source, std::int64_t nowMs)
{
    auto record = std::make_shared<Record>();
    events.push_back({.dataType = record->dataType(), .data = record, .sensorName = source, .receiveTimeMs = nowMs});
    // The event shares ownership of the record, so the reference stays good when the vector grows
    // and the caller can fill in the fields afterwards.
    return *record;
}

} // namespace

QByteArray ManualInput::toJson() const
{
    QJsonObject object;
    forEachStored(*this, [&]<typename T>(const char *key, T value) {
        // Numbers of whatever type go out as double, which holds driftEndMs exactly, as
        // milliseconds since the epoch are far below 2^53.
        object[key] = std::conditional_t<std::is_same_v<T, bool>, bool, double>(value);
    });
    return QJsonDocument(object).toJson();
}

ManualInput ManualInput::fromJson(const QByteArray &json)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    ManualInput input;
    // Damaged JSON gives an empty object, and a missing key gives false or 0, so whatever cannot
    // be read is simply switched off.
    forEachStored(input, [&]<typename T>(const char *key, T &value) { value = object[key].toVariant().value<T>(); });
    // A stored position that is no valid coordinate must not become the start of a reckoning.
    input.position.inUse &= QGeoCoordinate(input.position.latitude, input.position.longitude).isValid();
    return input;
}

void ManualInput::setDrift(const Drift &newDrift, std::int64_t nowMs)
{
    // A page that merely repeats the values must not restart the timer.
    if (newDrift == drift)
        return;
    drift = newDrift;
    const bool hasTimer = drift.inUse && drift.timerHours > 0;
    // Stores the end rather than the time left: 1.5 hours put it 5,400,000 ms after nowMs.
    // Switching the drift off, or a timer of 0, clears it.
    driftEndMs = hasTimer ? nowMs + std::llround(std::min(drift.timerHours, kLongestDriftTimerHours) * kMsPerHour) : 0;
}

int ManualInput::driftTimer(std::int64_t nowMs) const
{
    if (!drift.inUse || driftEndMs == 0)
        return kNoDriftTimer;
    // Seconds since the timer's end, negative while it runs. Rounding down keeps the last moment
    // negative: 500 ms before the end gives -1, where truncation would give 0 and end the drift
    // early.
    const double seconds = std::floor((double(nowMs) - double(driftEndMs)) / 1000);
    return int(std::clamp<double>(seconds, -INT_MAX, INT_MAX));
}

void ManualNavigation::correct(SensorData &record) const
{
    // Changes the record in place and notes in it what was added. Calling this twice on one record
    // would apply the correction twice.
    if (auto *position = dynamic_cast<GnssLatLon *>(&record)) {
        position->deltaLat = input.latitudeCorrection;
        position->deltaLon = input.longitudeCorrection;
        position->latitude = std::clamp(position->latitude + position->deltaLat, -90.0, 90.0);
        // Longitude wraps while latitude stops at the pole: 179.9 corrected by 0.3 becomes -179.8.
        position->longitude = angles::signedAngle(position->longitude + position->deltaLon);
    } else if (auto *heading = dynamic_cast<CompassHeading *>(&record)) {
        heading->deltaHeading = input.headingCorrection;
        heading->heading = angles::direction(heading->heading + heading->deltaHeading);
    } else if (auto *speed = dynamic_cast<SpeedTroughWater *>(&record)) {
        speed->deltaSpeed = input.speedCorrectionKn;
        speed->speed += speed->deltaSpeed;
    }
}

void ManualNavigation::follow(const SensorData &record)
{
    // An invalid or damaged record leaves the last good reading in force; one without a checksum
    // is accepted.
    if (!record.isValid() || (record.hasChecksum && !record.isChecksumValid))
        return;
    if (const auto *heading = dynamic_cast<const CompassHeading *>(&record))
        m_measuredHeading = heading->heading;
    else if (const auto *speed = dynamic_cast<const SpeedTroughWater *>(&record))
        m_measuredSpeedKn = speed->speed;
}

void ManualNavigation::forget(SensorDatatype dataType)
{
    // Without this, the reckoning would go on with the last reading of a sensor that is no longer
    // active. Manual values are not affected.
    if (dataType == SensorDatatype::Heading)
        m_measuredHeading = kMissing;
    else if (dataType == SensorDatatype::SpeedThroughWater)
        m_measuredSpeedKn = kMissing;
}

ManualNavigation::Motion ManualNavigation::motion(std::int64_t nowMs) const
{
    const double heading = input.heading.inUse ? input.heading.course : m_measuredHeading;
    const double speedKn = input.speed.inUse ? input.speed.speedKn : m_measuredSpeedKn;
    const bool isKnown = std::isfinite(heading) && std::isfinite(speedKn);
    // The drift counts only while driftTimer() is negative. Without a timer that call returns
    // kNoDriftTimer, so the sign of that constant decides.
    const bool isDrifting = input.drift.inUse && input.driftTimer(nowMs) < 0;
    if (!isKnown && !isDrifting)
        return {kManualSource, kMissing, kMissing};

    // Heading and speed count only as a pair. If either is unknown, the vessel starts from rest
    // and the drift alone carries it. Heading 0 at 10 kn with a drift towards 90 at 10 kn gives
    // course 45 at about 14.1 kn.
    angles::Velocity velocity = isKnown ? angles::Velocity::towards(heading, speedKn) : angles::Velocity{};
    if (isDrifting)
        velocity = velocity + angles::Velocity::towards(input.drift.direction, input.drift.speedKn);
    // At rest a course computed from the velocity would be 0, a false north, so the heading stands
    // in for it.
    return {isDrifting ? kEstimatedPositionSource : kDeadReckoningSource,
            velocity.speed() > 0 ? velocity.course() : heading, velocity.speed()};
}

void ManualNavigation::reckon(std::int64_t elapsedMs, std::int64_t nowMs)
{
    // The present motion is applied to the whole interval, so reckon() should be called often, and
    // before the input changes. nowMs must be time since the epoch, like driftEndMs; elapsedMs may
    // come from another clock.
    const Motion run = motion(nowMs);
    // Written as a negated comparison so that a speed that is not a number also ends here.
    if (!input.position.inUse || !(run.sogKn > 0))
        return;
    const QGeoCoordinate reached = geodesy::rhumbLinePoint({input.position.latitude, input.position.longitude}, run.cog,
                                                           run.sogKn * double(elapsedMs) / kMsPerHour);
    // An invalid result leaves the position where it was.
    if (reached.isValid())
        input.position = {reached.latitude(), reached.longitude(), true};
}

std::vector<SensorDataEvent> ManualNavigation::events(std::int64_t nowMs) const
{
    std::vector<SensorDataEvent> events;
    if (input.heading.inUse) {
        auto &heading = addEvent<CompassHeading>(events, kManualSource, nowMs);
        heading.heading = input.heading.course;
        heading.modeIndicator = GnssModeIndicator::Manual;
    }
    if (input.speed.inUse) {
        auto &speed = addEvent<SpeedTroughWater>(events, kManualSource, nowMs);
        speed.speed = input.speed.speedKn;
        // Speed through the water says nothing of a course.
        speed.course = kMissing;
        speed.valid = true;
        speed.modeLetter = 'M';
    }
    if (input.position.inUse) {
        const Motion run = motion(nowMs);
        // The position counts as estimated once its motion is known, even at speed 0, and as
        // purely manual otherwise.
        const auto mode = std::isnan(run.sogKn) ? GnssModeIndicator::Manual : GnssModeIndicator::Estimated;

        auto &position = addEvent<GnssLatLon>(events, run.source, nowMs);
        position.latitude = input.position.latitude;
        position.longitude = input.position.longitude;
        position.modeIndicator = mode;
        position.hasModeIndicator = true;

        auto &overGround = addEvent<GnssCogSog>(events, run.source, nowMs);
        overGround.cog = float(run.cog);
        overGround.sog = float(run.sogKn);
        // The course and speed record is sent even when the motion is unknown, but is then marked
        // invalid.
        overGround.valid = !std::isnan(run.sogKn);
        overGround.modeIndicator = mode;
        overGround.hasModeIndicator = true;
    }
    return events;
}

} // namespace host
