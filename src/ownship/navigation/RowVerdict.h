#pragma once

#include "ownship/navigation/NavigationWidgetModel.h"

#include <optional>

namespace qorvanta::ecs::gui {

/// How far a row of the navigation displays can be trusted.
struct RowVerdict {
    NavigationWidgetModel::E_DataTypeState source = NavigationWidgetModel::DataState_Normal;
    NavigationWidgetModel::E_DataTypeState data = NavigationWidgetModel::DataState_Normal;
    QString info; ///< A short qualifying text, such as the GNSS mode.

    bool operator==(const RowVerdict &) const = default;
};

/// Judges an event whose record has passed the checksum test; nothing when the record is of the wrong class.
std::optional<RowVerdict> judgeRecord(const sensors::SensorDataEvent &event);

} // namespace qorvanta::ecs::gui
