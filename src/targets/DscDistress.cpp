/*
 * Turns a distress call into a signed position and a station's distress state into an alarm. The
 * two functions are independent; processDistress() uses hasAlert in the target record to remember
 * between calls whether an alarm stands.
 */
#include "targets/DscDistress.h"

#include "core/AlertHandle.h"
#include "core/App.h"
#include "core/Log.h"

namespace qorvanta::ecs {

namespace {

/// The DSC nature codes 100 to 112.
constexpr const char *kNatures[] = {
    QT_TRANSLATE_NOOP("QObject", "Fire, explosion"),
    QT_TRANSLATE_NOOP("QObject", "Flood"),
    QT_TRANSLATE_NOOP("QObject", "Collision"),
    QT_TRANSLATE_NOOP("QObject", "Stranding"),
    QT_TRANSLATE_NOOP("QObject", "Roll, danger of overturning"),
    QT_TRANSLATE_NOOP("QObject", "Sinking"),
    QT_TRANSLATE_NOOP("QObject", "The ship is disabled and drifting"),
    QT_TRANSLATE_NOOP("QObject", "An unspecified disaster"),
    QT_TRANSLATE_NOOP("QObject", "The crew leaves the ship"),
    QT_TRANSLATE_NOOP("QObject", "Pirate/Armed attack"),
    QT_TRANSLATE_NOOP("QObject", "Person overboard"),
    "",
    QT_TRANSLATE_NOOP("QObject", "EPIRB transmission (EPIRB)"),
};

// 12 degrees, 30 minutes and a fraction of 5000 give 12 + 30.5 / 60, about 12.5083. The sign goes
// on last, so it covers the minutes too.
double degreesOf(int degrees, int minutes, int tenThousandths, bool isNegative)
{
    return (degrees + (minutes + tenThousandths / 10000.0) / 60) * (isNegative ? -1 : 1);
}

} // namespace

QGeoCoordinate distressPosition(const sensors::DistressInfo &call, const sensors::DistressAdditionalInfo &expansion)
{
    // Quadrant 0, or one outside the enum, sets neither flag below and so counts as north-east.
    enum { NorthWest = 1, SouthEast, SouthWest };
    const bool isSouth = call.quadrant == SouthEast || call.quadrant == SouthWest;
    const bool isWest = call.quadrant == NorthWest || call.quadrant == SouthWest;
    return {degreesOf(call.latitudeDegrees, call.latitudeMinutes, expansion.latitudeFraction, isSouth),
            degreesOf(call.longitudeDegrees, call.longitudeMinutes, expansion.longitudeFraction, isWest)};
}

void processDistress(UswTargetInfo &target)
{
    ECS_REQUIRE(app().getAlertsManager(), "alert manager is nullptr", return);
    const AlertHandle alert("USW" + std::to_string(target.mmsi), bam::AlertId::Distress);
    // std::exchange() stores the new state and returns the old one, so only an alarm noted by an
    // earlier call is removed.
    if (std::exchange(target.hasAlert, target.isInDistress()))
        alert.remove();
    if (!target.isInDistress())
        return;

    const QString vessel = QStringLiteral("Vessel %1 ").arg(target.mmsi);
    const QString title = vessel + "SOS";
    // The code indexes kNatures directly, so 0 is fire. A negative one turns into a huge size_t,
    // fails the test and leaves the title as the message.
    const bool hasNature = size_t(target.distCode) < std::size(kNatures);
    const QString message = hasNature ? vessel + QObject::tr(kNatures[target.distCode]) : title;
    alert.raise(bam::AlertPriority::Alarm, title, message, message, 1);
}

} // namespace qorvanta::ecs
