#pragma once

#include "platform/sensors/SensorEvents.h"

namespace qorvanta::ecs {

/// False without a record; a record that came without a checksum passes.
inline bool isCRCValid(const sensors::SensorDataEvent &event)
{
    return event.data && (!event.data->hasChecksum || event.data->isChecksumValid);
}

/// The event's record, or null when it has none of that class.
template <typename Record>
const Record *recordOf(const sensors::SensorDataEvent &event)
{
    return dynamic_cast<const Record *>(event.data.get());
}

} // namespace qorvanta::ecs
