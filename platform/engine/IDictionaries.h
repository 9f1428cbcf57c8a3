#pragma once

#include "platform/engine/S57Codes.h"

#include <QString>

class IS57Dictionary
{
public:
    virtual ~IS57Dictionary() = default;

    /// The name of an object class; false for an unknown one.
    virtual bool objectName(FeatureClassCodeEnum code, QString &name) const = 0;
};

class IDictionaries
{
public:
    virtual ~IDictionaries() = default;

    virtual const IS57Dictionary *s57Dictionary() const = 0;
};
