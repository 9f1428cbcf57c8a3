#pragma once

#include "host/demo/voyage/SimulatedVessel.h"
#include "host/sensors/AisDecoder.h"

#include <QDateTime>

#include <string>
#include <vector>

namespace host::demo {

/// A simulated AIS station and the sentences that a receiver gives for it.
struct AisStation {
    enum class Kind { ClassA, ClassB, BaseStation, RescueAircraft, Aid, VirtualAid };

    std::vector<std::string> positionReport(const QDateTime &utc) const;
    /// Name, size and voyage; none for the kinds whose position report says everything.
    std::vector<std::string> staticReport(const QDateTime &utc) const;

    Kind kind = Kind::ClassA;
    std::uint32_t mmsi = 0;
    std::string name{};
    std::string callSign{};
    int type = 0; ///< of ship, or of aid to navigation
    AisMessage::Dimensions dimensions{};
    double draughtM = 0;
    int navigationalStatus = 0;
    std::string destination{};
    bool isOwnShip = false;
    SimulatedVessel vessel{};
};

} // namespace host::demo
