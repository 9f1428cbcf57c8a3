#pragma once

#include <string>

/// A message between the workstations of one bridge.
struct BridgeEvent {
    enum class Kind { WorkstationInfo, MasterAssigned, NoMaster };

    Kind kind = Kind::WorkstationInfo;
    std::string workstation; ///< the one described, or the new master
};
