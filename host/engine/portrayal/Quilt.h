#pragma once

#include "host/engine/chart/ChartSnapshot.h"
#include "host/engine/geo/Viewport.h"
#include "host/engine/portrayal/PortrayalSettings.h"

namespace host {

/// The scale that decides which cells and features are drawn: the fixed scale if there is one, else the true scale.
double contentScale(const Viewport &viewport, const ChartStyle &style);

/// Those of the cells that may be drawn at a content scale, the one that goes on top first. The order given decides
/// between cells that suit the scale equally.
std::vector<CellRecordPtr> byPrecedence(std::vector<CellRecordPtr> cells, double scale);

/// The visible cells that cover a position and may be drawn at a content scale, the one on top first.
std::vector<CellRecordPtr> quiltAt(const ChartSnapshot &charts, QPointF lonLat, double scale);

/// The cells of which something shows in the viewport, the one on top first. Reads no cell. One that `usable`
/// turns down leaves its place to those beneath.
std::vector<CellRecordPtr> quilt(const ChartSnapshot &charts, const Viewport &viewport, double scale,
                                 const std::function<bool(const CellRecord &)> &usable = {});

/// The box around a viewport in degrees; its longitudes run on past 180.
GeoBox geoBounds(const Viewport &viewport);

} // namespace host
