#pragma once

#include "platform/engine/IChartObject.h"

#include <QString>

class IVesselDictionary;

class IS57Dictionary
{
public:
    virtual ~IS57Dictionary() = default;

    /// The name of an object class; false for an unknown one.
    virtual bool objectName(FeatureClassCodeEnum code, QString &name) const = 0;

    /// What to call an object in a list: the name that a check has given it, or else that of its class.
    bool objectName(const std::shared_ptr<IChartObject> &object, QString &name) const
    {
        auto code = FeatureClassCodeEnum::Unknown;
        return object && (object->getAttributeValueT(FeatureAttributeCodeEnum::HazardName, name) ||
                          (object->getClassCode(code) && objectName(code, name)));
    }
};

class IDictionaries
{
public:
    virtual ~IDictionaries() = default;

    virtual const IS57Dictionary *s57Dictionary() const = 0;
    virtual const IVesselDictionary *vesselDictionary() const = 0;
};
