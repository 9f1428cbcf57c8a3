#pragma once

#include "host/engine/portrayal/rules/Sketch.h"

namespace host::portrayal {

bool isDepthArea(const Feature &feature);
/// The least depth of a depth area; one that states none may be dry.
double leastDepthM(const Feature &area);
/// The rings of land, of unsurveyed areas and of the water that is shallower than the safety contour.
std::vector<QPolygonF> unsafeRings(const Cell &cell, const ChartStyle &style);

/// Metres with the decimetres as a subscript, cut towards the shoal side; a drying height is underlined.
Text soundingText(double depthM, const ChartStyle &style);
/// Cut to one decimal.
QString decimalText(double value);

void drawDepthArea(Sketch &sketch);
void drawDepthContour(Sketch &sketch);
void drawSounding(Sketch &sketch);
void drawSeabed(Sketch &sketch);
void drawConfidence(Sketch &sketch);

} // namespace host::portrayal
