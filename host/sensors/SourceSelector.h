#pragma once

#include "host/sensors/SensorSetup.h"
#include "platform/framework/IEventDispatcher.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// Decides which sensor feeds each data type, and posts the switches and the sensors' troubles. Not thread-safe.
///
/// Only sound data keeps a sensor alive, so a receiver that has lost its fix gives way like an unplugged one.
class SourceSelector
{
public:
    using Datatype = qorvanta::sensors::SensorDatatype;

    explicit SourceSelector(qorvanta::event_dispatch::IEventDispatcher &dispatcher) : m_dispatcher(dispatcher) {}

    /// From now on the sensor counts as lost unless its main data arrives in time.
    void expect(const SensorSetup &sensor, std::int64_t nowMs);
    /// Notes a record of the sensor; true when it is to be delivered.
    bool admit(const SensorSetup &sensor, const qorvanta::sensors::SensorData &record, std::int64_t nowMs);
    /// Lets the manual or computed sources of these events, and no others, feed their data types in place of sensors.
    void setOverrides(const std::vector<qorvanta::sensors::SensorDataEvent> &events);
    void expire(std::int64_t nowMs);
    /// Drops all that is known of a sensor that is gone, and takes its troubles back.
    void forget(const std::string &sensorId);

    std::string activeSensor(Datatype dataType) const;

    /// Whether the fix is to be left unused: the receiver made it, by its own clock, on another timeline than the one
    /// that it goes on with, as a fix sent again later, one dated a day back, or one stamped far ahead. Once the
    /// followed timeline has fallen silent, another that goes on at the pace of ours takes its place, as after a clock
    /// that was set back or forward; one that was followed before and is newer takes it back at once, as does a newer
    /// one that began with the receiver's first fixes. `utcMs` is the fix's date and time where its sentence gives
    /// them. A source that is not `isPaced`, as a recording whose pauses are cut short, may run ahead of our clock.
    bool isOffTimeline(const std::string &sensorId, const qorvanta::sensors::GnssLatLon &fix,
                       std::optional<std::int64_t> utcMs, bool isPaced, std::int64_t nowMs);

    /// Fixes whose times, by the receiver's clock, go on from each other at the pace of ours.
    struct Timeline {
        std::int64_t newestMs = 0; ///< by the receiver's clock; its day counts only once the timeline is dated
        std::int64_t heardMs = 0;  ///< by ours, when the newest came
        std::int64_t firstHeardMs = 0;
        std::int64_t stepMs = 0; ///< between its last two fixes, by the receiver's clock
        bool isDated = false;
        bool wasFollowed = false;
        bool isFirst = false; ///< the receiver's first fix began it
    };
    /// Lists a trouble that has no end of its own; it is over once it has not come again for a while.
    void noteTrouble(const qorvanta::sensors::SensorTrouble &trouble, std::int64_t nowMs);

private:
    struct Candidate {
        std::string id;
        unsigned priority = 0;
        std::int64_t deadlineMs = 0;
        bool isAlive = false;
        bool isLost = false;
    };
    struct Channel {
        qorvanta::sensors::SensorType type{};
        std::vector<Candidate> candidates;
        std::string overridingName;
        std::string current;
    };
    struct PassingTrouble {
        qorvanta::sensors::SensorTrouble trouble;
        std::int64_t untilMs = 0;
    };

    Candidate &renew(const SensorSetup &sensor, Datatype dataType, std::int64_t nowMs);
    void setLost(Candidate &candidate, Datatype dataType, bool isLost);
    void choose(Datatype dataType);

    qorvanta::event_dispatch::IEventDispatcher &m_dispatcher;
    std::map<Datatype, Channel> m_channels;
    std::vector<PassingTrouble> m_passingTroubles;
    /// The followed timeline first.
    std::map<std::string, std::vector<Timeline>> m_timelines; ///< by sensor
};

} // namespace host
