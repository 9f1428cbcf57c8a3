#pragma once

#include "core/Log.h"
#include "platform/engine/IChartCell.h"

namespace qorvanta::ecs::gui {

/// Logs the text when the cell has no such value.
template <class T>
T readOrZero(const IChartCell &cell, CellAttribute id, const char *failureText)
{
    T value{};
    if (!cell.getAttributeValueT(id, value))
        ECS_WARNING << failureText;
    return value;
}

} // namespace qorvanta::ecs::gui
