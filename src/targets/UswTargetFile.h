#pragma once

#include "targets/UswTarget.h"

#include <optional>
#include <vector>

namespace qorvanta::ecs {

/// What is stored of a station.
QVariantMap targetInfoToMap(const UswTargetInfo &info);

// The content of uswTargets.json: an array with one object for each station.
QByteArray uswTargetsToJson(const std::vector<UswTargetInfo> &targets);
/// Leaves out what has no MMSI or no position. Nothing for a damaged file, which may still hold calls that a mended one
/// gives back; a file with no text holds no station.
std::optional<std::vector<UswTargetInfo>> uswTargetsFromJson(const QByteArray &json);

} // namespace qorvanta::ecs
