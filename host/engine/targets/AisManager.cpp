/*
 * Turns AIS sentences into the state of targets. Each decoded message is first given a station
 * type, and one without a type is dropped. Reports of the own ship go to a station kept apart from
 * the other targets, the rest to the target with the sender's MMSI. Both ways end in takeMessage,
 * which merges the message into what earlier ones have told, since a station spreads its position
 * and its particulars over several kinds of message.
 */
#include "host/engine/targets/AisManager.h"

#include "platform/support/Clock.h"

namespace host {

namespace {

using A = TargetAttribute;

/// The navigational status of a rescue transmitter that is sending in earnest, and of one under test.
constexpr int kBeaconActive = 14, kBeaconTest = 15;

// The first three of the nine digits decide: 970123456 / 1,000,000 gives 970.
bool isRescueTransmitter(const AisMessage &message)
{
    const std::uint32_t prefix = message.mmsi / 1'000'000;
    return prefix == 970 || prefix == 972 || prefix == 974;
}

/// Nothing for a message that tells nothing of a station.
std::optional<AisTargetType> stationType(const AisMessage &message)
{
    using enum AisTargetType;
    const bool isBeacon = isRescueTransmitter(message);
    switch (message.type) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 27: return isBeacon ? Sart : ClassA;
    case 4: return BaseStation;
    case 9: return SarAircraft;
    // A rescue transmitter's safety text, broadcast or addressed, says whether it is active: "SART ACTIVE", "MOB TEST".
    case 12:
    case 14: return isBeacon ? std::optional(Sart) : std::nullopt;
    case 18:
    case 19:
    case 24: return isBeacon ? Sart : ClassB;
    // An aid that does not say whether it is virtual counts as real.
    case 21: return message.isVirtualAid.value_or(false) ? VirtualAton : RealAton;
    default: return std::nullopt;
    }
}

// An absent value leaves the earlier one in place, so a position report does not wipe out the name
// that a static message brought. A value that is present replaces the old one, even if it is an
// empty text.
template <class T>
void keep(TargetState &state, A attribute, const std::optional<T> &value)
{
    if (!value)
        return;
    if constexpr (std::is_same_v<T, std::string>)
        state.details[attribute] = QString::fromStdString(*value).trimmed();
    else
        state.details[attribute] = *value;
}

// Course, speed, heading and rate of turn are replaced outright, and become NaN when the message
// lacks them, so that old values do not pass for current ones. Without a position the target stays
// where it was. The type must be set before this is called, as it decides whether the station is
// fixed and keeps no track.
void takeMotion(TargetState &state, const AisMessage &message)
{
    const bool isFixed = state.isAton() || state.aisType == AisTargetType::BaseStation;
    state.motion.cog = message.cog.value_or(qQNaN());
    state.motion.sogKn = message.sogKn.value_or(qQNaN());
    state.motion.heading = message.heading.value_or(qQNaN());
    state.rateOfTurn = message.rateOfTurn.value_or(qQNaN());
    if (message.position)
        state.moveTo({message.position->latitude, message.position->longitude}, support::Clock::steadyMs());
    if (isFixed)
        state.track.clear();

    // Removed first because keep would let the altitude of an earlier report stand.
    state.details.remove(A::Altitude);
    keep(state, A::Altitude, std::optional<double>(message.altitudeM));
    if (message.isAltitudeBarometric)
        state.details[A::AltitudeSource] = *message.isAltitudeBarometric ? 2 : 1;
    keep(state, A::NavigationalStatus, message.navigationalStatus);
    keep(state, A::IsAccurate, message.isAccurate);
    keep(state, A::Raim, message.raim);
}

// A default Time holds the value that means "not available" for each field. The fields are judged
// one by one: an ETA with a day but no hour sets the day and removes an earlier hour.
void takeEta(TargetState &state, const AisMessage::Time &eta)
{
    const AisMessage::Time absent;
    const std::tuple<A, int, int> fields[] = {{A::EtaMonth, eta.month, absent.month},
                                              {A::EtaDay, eta.day, absent.day},
                                              {A::EtaHour, eta.hour, absent.hour},
                                              {A::EtaMinute, eta.minute, absent.minute}};
    for (const auto &[attribute, value, notAvailable] : fields) {
        if (value == notAvailable)
            state.details.remove(attribute);
        else
            state.details[attribute] = value;
    }
}

void takeParticulars(TargetState &state, const AisMessage &message)
{
    constexpr int kGalileo = 8, kInternalGnss = 15;
    keep(state, A::Name, message.name);
    keep(state, A::CallSign, message.callSign);
    keep(state, A::Destination, message.destination);
    keep(state, A::Imo, message.imo);
    keep(state, A::ShipType, message.shipType);
    keep(state, A::Draught, message.draughtM);
    // Codes 0 to 8 move up by one, 15 becomes 10 and the others become 1, as code 0 does: 3 gives
    // 4, 8 gives 9, 12 gives 1.
    if (const auto device = message.fixingDevice)
        state.details[A::FixingDevice] = *device <= kGalileo ? *device + 1 : *device == kInternalGnss ? 10 : 1;
    if (const auto size = message.dimensions) {
        state.details.insert({{A::ToBow, size->toBowM},
                              {A::ToStern, size->toSternM},
                              {A::ToPort, size->toPortM},
                              {A::ToStarboard, size->toStarboardM}});
    }
    if (message.eta)
        takeEta(state, *message.eta);
}

/// The eight status bits of IALA R0126: a page number and five bits of content.
void takeAtonStatus(TargetState &state, int status)
{
    // A status carries one page only, so the fields of both pages go first and none is left over
    // from an earlier page.
    for (const A attribute : {A::RaconStatus, A::LightStatus, A::Health, A::MovementDirection, A::IsMonitored})
        state.details.remove(attribute);
    // Status 173 is 101 01101 in bits: page 5, content 01101. On the light page such content reads
    // as racon 1, light 2 and health 1, on the movement page as direction 6 and monitored. For
    // other pages only the number is kept.
    const int page = status >> 5;
    state.details[A::AtonPage] = page;
    if (AtonStatusPage(page) == AtonStatusPage::LightRaconHealth) {
        state.details.insert(
            {{A::RaconStatus, status >> 3 & 0b11}, {A::LightStatus, status >> 1 & 0b11}, {A::Health, status & 1}});
    } else if (AtonStatusPage(page) == AtonStatusPage::Movement) {
        state.details.insert({{A::MovementDirection, status >> 1 & 0b1111}, {A::IsMonitored, (status & 1) != 0}});
    }
}

void takeMessage(TargetState &state, const AisMessage &message, AisTargetType type)
{
    // Aircraft and base stations also send the static messages of ships, which must not change what they are.
    if (message.isPositionReport || state.aisType == AisTargetType::Unknown)
        state.aisType = type;
    // Nine digits fit into an int.
    state.details[A::Mmsi] = int(message.mmsi);
    if (message.isPositionReport)
        takeMotion(state, message);
    // A placed target gets its time from moveTo, with a position. One without a position is
    // stamped here by each message, static ones included.
    if (!state.isPlaced())
        state.reportedAtMs = support::Clock::steadyMs();

    takeParticulars(state, message);
    if (message.safetyText && isRescueTransmitter(message)) {
        // This comes after takeMotion, so the text overrides the navigational status of the same
        // message. A text with neither word changes nothing.
        const QString text = QString::fromStdString(*message.safetyText).toUpper();
        if (text.contains("ACTIVE"))
            state.details[A::NavigationalStatus] = kBeaconActive;
        else if (text.contains("TEST"))
            state.details[A::NavigationalStatus] = kBeaconTest;
    }
    keep(state, A::AtonType, message.aidType);
    keep(state, A::IsVirtual, message.isVirtualAid);
    keep(state, A::IsOffPosition, message.isOffPosition);
    if (message.aidStatus)
        takeAtonStatus(state, *message.aidStatus);
}

} // namespace

void AisManager::assess()
{
    TargetManager::assess();
    // The own station is not among the targets of the base class, so its expiry is checked here.
    // Once it is gone, no MMSI counts as the own one until the next own report.
    m_ownStation.with([](std::shared_ptr<Target> &station) {
        if (station && station->state().isExpired(support::Clock::steadyMs()))
            station.reset();
    });
}

// Messages from others with MMSI 0 or with the own MMSI are ignored, the latter so that the own
// ship does not become a target to itself.
void AisManager::addSentences(const std::vector<std::string> &sentences)
{
    for (const std::string &sentence : sentences) {
        const auto message = m_decoder.with([&](AisDecoder &decoder) { return decoder.decode(sentence); });
        const auto type = message ? stationType(*message) : std::nullopt;
        if (!type)
            continue;
        // On a shore network's feed, base stations and aids give their own reports as VDO.
        if (message->isOwnShip && (*type == AisTargetType::ClassA || *type == AisTargetType::ClassB))
            takeOwnMessage(*message);
        else if (message->mmsi != 0 && !isOwnMmsi(message->mmsi))
            report(message->mmsi, [&](TargetState &state) { takeMessage(state, *message, *type); });
    }
}

bool AisManager::getUnplacedTargets(std::vector<ITargetSP> &targets) const
{
    // Adds to the caller's list without clearing it, and succeeds even when nothing is waiting.
    const std::vector<ITargetSP> waiting = unplaced();
    targets.insert(targets.end(), waiting.begin(), waiting.end());
    return true;
}

bool AisManager::setTargetActive(quint64 id, bool active)
{
    using enum TargetState::Choice;
    return choose(id, [active](TargetState &state) { state.choice = active ? Activated : PutToSleep; });
}

bool AisManager::deactivateAllTargets()
{
    // The choices are changed before the assessment, which then works with the new ones.
    changeAll([](TargetState &state) { state.choice = TargetState::Choice::PutToSleep; });
    assess();
    update();
    return true;
}

bool AisManager::getOwnShipTarget(ITargetSP &target) const
{
    const auto station = m_ownStation.get();
    if (station)
        target = station;
    return station != nullptr;
}

// False means that there is no such target, not that it is no aid; isAton is then left as it was.
// The cast requires that getTarget hands out nothing but Target objects.
bool AisManager::isAton(quint64 mmsi, bool &isAton) const
{
    ITargetSP target;
    if (!getTarget(mmsi, target))
        return false;
    isAton = static_cast<const Target &>(*target).state().isAton();
    return true;
}

void AisManager::takeOwnMessage(const AisMessage &message)
{
    // A first report or a new MMSI starts an empty station, so that the particulars of one number
    // do not pass to another. The message is then taken in like any other, with the type OwnShip.
    if (!isOwnMmsi(message.mmsi)) {
        m_ownStation.set(std::make_shared<Target>(TargetType::Ais, message.mmsi));
        // A repeater or a second receiver may have made it a target, on a collision course for ever.
        drop(message.mmsi);
    }
    if (const auto station = m_ownStation.get())
        station->with([&](TargetState &state) { takeMessage(state, message, AisTargetType::OwnShip); });
}

// False for every number while there is no own station.
bool AisManager::isOwnMmsi(quint64 mmsi) const
{
    const auto station = m_ownStation.get();
    quint64 id = 0;
    return station && station->getId(id) && id == mmsi;
}

} // namespace host
