#pragma once

#include <string>

/// What the AIS transponder is told about the own vessel, gathered afresh at each call. GUI thread.
namespace qorvanta::ecs {

/// The VSD sentence: draught, status, and the destination and arrival time of the monitored route.
std::string aisVoyageSentence(const std::string &talker);

/// The SSD sentence: call sign, name and dimensions.
std::string aisStaticSentence(const std::string &talker);

} // namespace qorvanta::ecs
