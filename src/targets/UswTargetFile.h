#pragma once

#include "targets/UswTarget.h"

#include <vector>

namespace qorvanta::ecs {

/// What is stored of a station.
QVariantMap targetInfoToMap(const UswTargetInfo &info);

// The content of uswTargets.json: an array with one object for each station.
QByteArray uswTargetsToJson(const std::vector<UswTargetInfo> &targets);
/// Leaves out what has no MMSI or no position; a damaged file gives nothing.
std::vector<UswTargetInfo> uswTargetsFromJson(const QByteArray &json);

} // namespace qorvanta::ecs
