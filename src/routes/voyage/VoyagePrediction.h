#pragma once

#include "platform/routes/IVoyageParameters.h"

#include <optional>

namespace qorvanta::ecs::voyage {

/// The position accuracy of a zone of confidence. The operator's own figure stands in for those worse than A2.
int catzocAccuracyM(int catzoc, std::optional<double> manualM);

/// What the ship will do within the warning time for the cross-track limit; null when a service is missing.
std::shared_ptr<VoyagePredictParameters> getPredictParameters();

} // namespace qorvanta::ecs::voyage
