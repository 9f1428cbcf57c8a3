#pragma once

#include "platform/routes/IVoyageParameters.h"

#include <optional>

namespace qorvanta::ecs::voyage {

/// One monitoring value; nothing without parameters, or when they lack it or hold it as something else.
template <class T>
std::optional<T> voyageValue(const IVoyageParameters *parameters, VoyageAttribute attribute)
{
    QVariant value;
    if (!parameters || !parameters->getValue(attribute, value) || !value.canConvert<T>())
        return std::nullopt;
    return value.value<T>();
}

} // namespace qorvanta::ecs::voyage
