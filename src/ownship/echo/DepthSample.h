#pragma once

#include "ownship/NavValues.h"

#include <QtGlobal>

namespace qorvanta::ecs::gui {

/// The level that a depth is counted from; the values of the echogram's `depthType`.
enum DepthReference : int { BelowSurface, BelowTransducer, BelowKeel };

/// One sounding, from a DBT or a DPT sentence. Metres; not a number when the sounder has no depth or is lost.
struct DepthSample {
    double belowTransducer = kNoValue;
    double belowSurface = kNoValue;
    double belowKeel = kNoValue;
    double offset = kNoValue; ///< DPT only: positive up to the waterline, negative down to the keel.
    double range = kNoValue;  ///< DPT only.
    qint64 timeMs = 0;

    double below(int reference, double otherwise) const
    {
        switch (reference) {
        case BelowSurface: return belowSurface;
        case BelowTransducer: return belowTransducer;
        case BelowKeel: return belowKeel;
        default: return otherwise;
        }
    }
};

} // namespace qorvanta::ecs::gui
