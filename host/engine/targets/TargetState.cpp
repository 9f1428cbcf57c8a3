/*
 * Holds the rules by which a target's state changes with time. moveTo stores a reported position
 * and its time and extends the track; assess then derives loss, encounter, danger, guard zone and
 * activity from that, own ship's motion and the operator's rules. The silence a station is
 * allowed, which depends on its type and speed, drives both loss and expiry. Unknown numbers are
 * NaN throughout, and the comparisons count on NaN failing them.
 */
#include "host/engine/targets/TargetState.h"

#include "host/engine/geo/Geodesy.h"

#include <cmath>

namespace host {

namespace {

constexpr qint64 kTrackStepMs = 10'000;
constexpr qint64 kTrackLengthMs = 3'600'000;

// A station is lost after several of its reporting intervals.
constexpr qint64 kRadarSilenceMs = 15'000;
constexpr qint64 kFrequentSilenceMs = 60'000;
constexpr qint64 kOccasionalSilenceMs = 180'000;
constexpr qint64 kRareSilenceMs = 400'000;
/// Below this a vessel may report only every three minutes.
constexpr double kUnderWayKn = 3;

constexpr qint64 kRadarLostMs = 15'000;
constexpr qint64 kAisLostMs = 60'000;

// The answer can change with each report: a class A vessel at 10 kn is allowed 60 s, the same
// vessel at 2 kn 400 s. An unknown speed counts as slow.
qint64 allowedSilenceMs(const TargetState &target)
{
    // With 0 allowed, a target that the radar itself reports as lost is lost at the next
    // assessment, however fresh the report.
    if (target.type == TargetType::Arpa)
        return target.tracking == TrackingStatus::Lost ? 0 : kRadarSilenceMs;
    if (!target.isPlaced())
        return kRareSilenceMs;

    const bool isUnderWay = target.motion.sogKn > kUnderWayKn;
    switch (target.aisType) {
    case AisTargetType::BaseStation:
    case AisTargetType::SarAircraft: return kFrequentSilenceMs;
    case AisTargetType::Sart: return kOccasionalSilenceMs;
    case AisTargetType::ClassA: return isUnderWay ? kFrequentSilenceMs : kRareSilenceMs;
    case AisTargetType::ClassB: return isUnderWay ? kOccasionalSilenceMs : kRareSilenceMs;
    default: return kRareSilenceMs;
    }
}

QVariant known(double value)
{
    return std::isfinite(value) ? QVariant(value) : QVariant();
}

QVariant only(bool condition, const QVariant &value)
{
    return condition ? value : QVariant();
}

// Being put to sleep holds against range and guard zone until the vessel has left both, but never
// against danger. Needs this round's guardZone and isDangerous.
void assessActivation(TargetState &target, const TargetRules &rules)
{
    using Choice = TargetState::Choice;
    const bool isInRange = rules.activatesByRange && target.encounter.distanceNm <= rules.activationRadiusNm;
    const bool isIntruder = target.guardZone == TargetState::GuardZone::Entered;
    // The next approach wakes it again.
    if (target.choice == Choice::PutToSleep && !isInRange && !isIntruder)
        target.choice = Choice::None;

    target.isActive = target.type == TargetType::Arpa || target.isDangerous || target.choice == Choice::Activated ||
                      ((isInRange || isIntruder) && target.choice != Choice::PutToSleep);
}

// A vessel enters only after it has been seen outside, so one first met within the ring is no
// intruder. With a radius of 3 it is outside beyond 3.15; between 3 and 3.15 the state stays as it
// was.
void assessGuardZone(TargetState &target, const TargetRules &rules)
{
    using enum TargetState::GuardZone;
    // Without the margin a vessel that lies on the ring would enter it over and over.
    constexpr double kLeavingMargin = 1.05;
    const double distanceNm = target.encounter.distanceNm;
    if (!rules.hasGuardZone)
        target.guardZone = NotSeenOutside;
    else if (distanceNm > rules.guardRadiusNm * kLeavingMargin)
        target.guardZone = Outside;
    else if (distanceNm <= rules.guardRadiusNm && target.guardZone == Outside)
        target.guardZone = Entered;
}

} // namespace

bool TargetState::isVessel() const
{
    return type == TargetType::Arpa || aisType == AisTargetType::ClassA || aisType == AisTargetType::ClassB;
}

QString TargetState::title() const
{
    const QString name = details.value(TargetAttribute::Name).toString();
    if (!name.isEmpty())
        return name;
    return details.value(type == TargetType::Arpa ? TargetAttribute::ArpaNumber : TargetAttribute::Mmsi).toString();
}

QVariant TargetState::attribute(TargetAttribute attribute) const
{
    using A = TargetAttribute;
    const bool isAis = type == TargetType::Ais;
    switch (attribute) {
    case A::Cog: return known(motion.cog);
    case A::Sog: return known(motion.sogKn);
    case A::Heading: return known(motion.heading);
    case A::RateOfTurn: return known(rateOfTurn);
    case A::Bearing: return known(encounter.bearing);
    case A::RelativeBearing: return known(encounter.relativeBearing);
    case A::Distance: return known(encounter.distanceNm);
    case A::ArpaCpa: return only(!isAis, known(encounter.cpaNm));
    case A::ArpaTcpa: return only(!isAis, known(encounter.tcpaMinutes));
    case A::AisCpa: return only(isAis, known(encounter.cpaNm));
    case A::AisTcpa: return only(isAis, known(encounter.tcpaMinutes));
    case A::IsLost: return isLost;
    case A::IsSelected: return isSelected;
    // Loss through silence overrides the status that the radar last reported.
    case A::TrackingStatus: return only(!isAis, uint(isLost ? TrackingStatus::Lost : tracking));
    case A::AisType: return only(isAis, int(aisType));
    case A::CanBeDeactivated: return only(isAis, isActive && !isDangerous);
    default: return details.value(attribute);
    }
}

void TargetState::moveTo(const QGeoCoordinate &position, qint64 nowMs)
{
    motion.position = position;
    reportedAtMs = nowMs;

    const QPointF lonLat = geodesy::lonLat(position);
    // A fix is added at most every 10 s and only if the position has changed, so a vessel lying
    // still does not fill its track. The report time above is renewed regardless.
    if (track.isEmpty() || (nowMs - track.constLast().timeMs >= kTrackStepMs && track.constLast().lonLat != lonLat))
        track.append({lonLat, nowMs});
    // The newest fix stays however old it is, so the track is never empty after a move.
    while (track.size() > 1 && nowMs - track.constFirst().timeMs > kTrackLengthMs)
        track.removeFirst();
}

void TargetState::assess(const Kinematics &ownShip, const TargetRules &rules, qint64 nowMs)
{
    const qint64 ageMs = nowMs - reportedAtMs;
    isLost = ageMs >= allowedSilenceMs(*this);
    encounter = encounterOf(ownShip, motion, ageMs / 1000.0);
    // With NaN in both, the danger test below fails, so a lost target is never dangerous.
    if (!rules.calculatesCpa || isLost)
        encounter.cpaNm = encounter.tcpaMinutes = qQNaN();
    isInLostZone = rules.hasLostZone && encounter.distanceNm <= rules.lostRadiusNm;
    if (!isVessel())
        return;

    // A vessel that falls silent stays as awake as it was, for that decides whether its loss is reported.
    isDangerous = encounter.cpaNm <= rules.cpaLimitNm && encounter.tcpaMinutes >= 0 &&
                  encounter.tcpaMinutes * 60 <= rules.tcpaLimitS;
    // The guard zone comes first, because activation reads its result.
    if (!isLost) {
        assessGuardZone(*this, rules);
        assessActivation(*this, rules);
    }
}

bool TargetState::isExpired(qint64 nowMs) const
{
    // Counted from the last report, not from the loss: a class A vessel under way is lost after 60
    // s and expires after 120 s, a tracked radar target after 15 s and 30 s.
    return nowMs - reportedAtMs >= allowedSilenceMs(*this) + (type == TargetType::Arpa ? kRadarLostMs : kAisLostMs);
}

} // namespace host
