#pragma once

#include "platform/engine/ITarget.h"

enum class UnitKind : int { None = -1, Course = 0, Speed = 1, RateOfTurn = 2, Metres = 3, NauticalMiles = 4 };

/// The words for a target's attributes and their coded values. Any thread.
class IVesselDictionary
{
public:
    virtual ~IVesselDictionary() = default;

    /// False for an attribute that is not for the operator to read.
    virtual bool describeAttribute(TargetAttribute id, QString &name, UnitKind &unit) const = 0;
    /// False for an attribute that is not coded, and for a code without a meaning.
    virtual bool valueText(TargetAttribute id, int value, QString &text) const = 0;
};
