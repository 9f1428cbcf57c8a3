#pragma once

#include "ownship/echo/DepthSample.h"

#include <optional>

/// The five alerts of the echo sounder. GUI thread.
namespace qorvanta::ecs::gui::depthAlerts {

struct Situation {
    DepthSample sample;
    double currentDepth = kNoValue; ///< Under the reference that the operator has chosen.
    /// Whether the sounder's own offset agrees with the entered ones; nothing for a sentence that has no offset.
    std::optional<bool> offsetAgrees;
};

/// Whether a DPT sentence's offset is, to the millimetre, the entered one to the waterline or to the keel.
bool offsetAgrees(double dptOffset, double ze, double zk);

/// Raises or rectifies each alert that is switched on, and removes the others.
void evaluate(const Situation &situation);

void terminateAlerts();

} // namespace qorvanta::ecs::gui::depthAlerts
