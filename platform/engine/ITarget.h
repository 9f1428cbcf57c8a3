#pragma once

// SKELETON

#include <QVariant>

enum class TargetType : int { Ais = 0, Arpa = 1, Usw = 2 };

enum class TargetAttribute : int { ArpaNumber = 52070 };

class ITarget
{
public:
    virtual ~ITarget() = default;

    virtual TargetType getType() const = 0;
    virtual bool getId(quint64 &id) const = 0;
    virtual bool getAttributeValue(TargetAttribute id, QVariant &value) const = 0;
};
