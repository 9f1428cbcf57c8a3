/*
 * Turns the reports of radar trackers into targets, whether they come as TTM, TLL and TLB
 * sentences or straight through updateTarget(). TTM and TLL are each translated into a
 * TrackerReport and take that same path, so the checks on number, status and position stand in one
 * place. TLB carries names alone and goes through choose() instead. Every path finds its target by
 * an id made from the radar's name and the radar's own number.
 */
#include "host/engine/targets/ArpaManager.h"

#include "host/engine/geo/Geodesy.h"
#include "host/sensors/Sentence.h"
#include "platform/support/Clock.h"

#include <algorithm>

namespace host {

namespace {

// This is also the factor in idOf(), so a number has to stay below it, or it would run into the
// ids of the next radar.
constexpr int kNumbersPerRadar = 10'000;
constexpr int kNoNumber = -1;

int numberAt(const Sentence &sentence, int field)
{
    const auto number = sentence.integer(field);
    // A missing number and one out of range both become kNoNumber, which updateTarget() refuses
    // because it is negative.
    return number && *number >= 0 && *number < kNumbersPerRadar ? int(*number) : kNoNumber;
}

QString textAt(const Sentence &sentence, int field)
{
    const std::string_view text = sentence.field(field);
    return QString::fromLatin1(text.data(), int(text.size())).trimmed();
}

TrackingStatus statusOf(char letter)
{
    // Any letter other than L or Q counts as tracking.
    return letter == 'L' ? TrackingStatus::Lost : letter == 'Q' ? TrackingStatus::Query : TrackingStatus::Tracking;
}

/// Kilometres, statute miles or nautical miles.
double nmPerUnit(char letter)
{
    // With 1852 m to the nautical mile, K gives about 0.54 and S about 0.87. Any other letter
    // leaves the value as nautical miles.
    return letter == 'K' ? 1000 / geodesy::kMetresPerNm : letter == 'S' ? 1609.344 / geodesy::kMetresPerNm : 1;
}

} // namespace

void ArpaManager::updateTarget(const std::string &radar, const TrackerReport &tracked)
{
    if (tracked.number < 0 || tracked.number >= kNumbersPerRadar)
        return;
    const quint64 id = idOf(radar, tracked.number);
    ITargetSP known;
    // A radar goes on naming a lost target, often without a position; that must neither keep it nor bring it back.
    if (tracked.status == TrackingStatus::Lost ? !getTarget(id, known) : !tracked.position.isValid())
        return;

    report(id, [&](TargetState &state) {
        state.tracking = tracked.status;
        // A loss leaves the last position and motion as they were. The time is set anew only until
        // isLost is set, so a radar that repeats the loss does not prolong the target's stay.
        if (tracked.status == TrackingStatus::Lost) {
            if (!state.isLost)
                state.reportedAtMs = support::Clock::steadyMs();
            return;
        }
        state.moveTo(tracked.position, support::Clock::steadyMs());
        state.motion.cog = tracked.cog;
        state.motion.sogKn = tracked.sogKn;
        state.details[TargetAttribute::ArpaNumber] = tracked.number;
        state.details[TargetAttribute::IsReference] = tracked.isReference;
        if (tracked.isReference)
            state.details[TargetAttribute::ReferenceValue] = uint(tracked.number);
        if (!tracked.name.isEmpty())
            state.details[TargetAttribute::Name] = tracked.name;
    });
}

bool ArpaManager::dropTarget(const std::string &radar, int number)
{
    return drop(idOf(radar, number));
}

void ArpaManager::setGuardZoneEnabled(bool enabled)
{
    // setRule() assesses all targets and repaints, so a call that changes nothing is kept from it.
    if (rules().hasGuardZone != enabled)
        setRule(int(AisProperties::GuardZoneEnabled), enabled);
}

void ArpaManager::addSentences(const std::string &sensorName, const std::vector<std::string> &sentences)
{
    for (const std::string &line : sentences) {
        const auto sentence = Sentence::parse(line);
        // A checksum turns a sentence away only when it is found Bad; any other outcome lets it
        // through.
        if (!sentence || sentence->checksum() == Sentence::Checksum::Bad)
            continue;
        if (sentence->formatter() == "TTM")
            takeTtm(sensorName, *sentence);
        else if (sentence->formatter() == "TLL")
            takeTll(sensorName, *sentence);
        else if (sentence->formatter() == "TLB")
            takeTlb(sensorName, *sentence);
    }
}

quint64 ArpaManager::idOf(const std::string &radar, int number)
{
    return m_radars.with([&](std::vector<std::string> &radars) {
        // A radar's place in the list is the order in which it was first named, and entries are
        // not taken out, so ids stay stable. Number 12 of the second radar becomes 2 * 10000 + 12
        // = 20012.
        const auto index = size_t(std::ranges::find(radars, radar) - radars.begin());
        if (index == radars.size())
            radars.push_back(radar);
        return quint64(index + 1) * kNumbersPerRadar + number;
    });
}

void ArpaManager::takeTtm(const std::string &radar, const Sentence &sentence)
{
    // Fields 8 and 9 hold the radar's own CPA and TCPA and are passed over, as the target's state
    // is assessed here with the host's own limits.
    enum { Number = 1, Distance, Bearing, BearingKind, Speed, Course, CourseKind, Unit = 10, Name, Status, Reference };
    const Kinematics own = ownShip();
    const double unit = nmPerUnit(sentence.letter(Unit));
    // A relative bearing counts from the bow: 45 with a heading of 90 is 135 true. Without a known
    // heading the sum is NaN.
    const double bearing = sentence.number(Bearing) + (sentence.letter(BearingKind) == 'R' ? own.heading : 0);

    TrackerReport tracked{numberAt(sentence, Number),
                          geodesy::greatCirclePoint(own.position, bearing, sentence.number(Distance) * unit),
                          sentence.number(Course),
                          sentence.number(Speed) * unit,
                          statusOf(sentence.letter(Status)),
                          textAt(sentence, Name),
                          sentence.letter(Reference) == 'R'};
    // A relative course and speed lack own ship's movement, which is added back as a vector. With
    // own ship going north at 10 kn, a target at 180 and 4 kn relative really goes north at 6 kn.
    if (sentence.letter(CourseKind) == 'R') {
        const QPointF velocity = vectorOf(tracked.cog, tracked.sogKn) + velocityKn(own);
        tracked.cog = courseOf(velocity);
        tracked.sogKn = lengthOf(velocity);
    }
    updateTarget(radar, tracked);
}

void ArpaManager::takeTll(const std::string &radar, const Sentence &sentence)
{
    // Fields 3 and 5 are the hemisphere letters and field 7 is the time.
    enum { Number = 1, Latitude, Longitude = 4, Name = 6, Status = 8, Reference };
    TrackerReport tracked{.number = numberAt(sentence, Number),
                          .position = {sentence.latitude(Latitude), sentence.longitude(Longitude)},
                          .status = statusOf(sentence.letter(Status)),
                          .name = textAt(sentence, Name),
                          .isReference = sentence.letter(Reference) == 'R'};
    // The sentence has no motion; a TTM for the same target may have told it.
    if (ITargetSP known; getTarget(idOf(radar, tracked.number), known)) {
        // updateTarget() writes course and speed whatever they are, so without these copies each
        // TLL would wipe the motion with NaN.
        tracked.cog = known->attributeOr(TargetAttribute::Cog, qQNaN());
        tracked.sogKn = known->attributeOr(TargetAttribute::Sog, qQNaN());
    }
    updateTarget(radar, tracked);
}

void ArpaManager::takeTlb(const std::string &radar, const Sentence &sentence)
{
    // The fields come in pairs of number and label. A label neither creates a target nor counts as
    // a report of its position, and an empty one clears the name.
    for (int field = 1; field < sentence.fieldCount(); field += 2) {
        const int number = numberAt(sentence, field);
        if (number != kNoNumber) {
            choose(idOf(radar, number),
                   [&](TargetState &state) { state.details[TargetAttribute::Name] = textAt(sentence, field + 1); });
        }
    }
}

} // namespace host
