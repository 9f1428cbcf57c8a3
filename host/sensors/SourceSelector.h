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

    /// Whether the receiver made the fix, by its own clock, a little before the newest that it gave, as a multiplexer
    /// that reconnects may send again what it had kept. Otherwise a fix with a time becomes the sensor's newest.
    bool isOlderFix(const std::string &sensorId, const qorvanta::sensors::GnssLatLon &fix, std::int64_t nowMs);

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
    struct NewestFix {
        int timeOfDayMs = 0; ///< by the receiver's clock
        std::int64_t heardMs = 0;
        /// The last fix that was not used for being older, and when it came.
        std::optional<int> olderTimeOfDayMs;
        std::int64_t olderHeardMs = 0;
    };
    std::map<std::string, NewestFix> m_newestFixes; ///< by sensor
};

} // namespace host
