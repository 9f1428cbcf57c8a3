#pragma once

#include "platform/engine/IChartObject.h"

#include <list>
#include <optional>

// Telling apart what a click on the chart has found.
namespace qorvanta::ecs::gui {

using ChartObjectPtr = std::shared_ptr<IChartObject>;
using ChartObjectList = std::list<ChartObjectPtr>;

enum class PickedKind { Other, Target, Alert, PointOfInterest, EventMark, TrackPoint, UserMarker, Vertex };

/// Nothing for an object whose source or class cannot be read.
std::optional<PickedKind> pickedKind(const IChartObject &object);

/// Those that a click can act on, in their order. One unreadable object spoils the whole click.
ChartObjectList selectableObjects(const ChartObjectList &objects);

/// Null when there is none of that kind.
ChartObjectPtr firstOfKind(const ChartObjectList &objects, PickedKind kind);

/// The object's entry in the selection menu.
QString menuLabel(const IChartObject &object);

/// The row of an alert or track point, or the index of a vertex.
std::optional<unsigned> itemIndex(const IChartObject &object);

/// Invalid for no object, and for one without geometry.
QGeoCoordinate positionOf(const ChartObjectPtr &object);

bool isArpaTarget(const IChartObject &object);

} // namespace qorvanta::ecs::gui
