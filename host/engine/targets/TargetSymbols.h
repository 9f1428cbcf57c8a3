#pragma once

// The navigation symbols of IMO SN.1/Circ.243. Each is drawn with the canvas's pen and brush around a screen point.

#include <QPointF>

namespace host {

class OverlayCanvas;

/// Half the side of the square that every symbol fits into.
constexpr double kTargetRadiusMm = 4.2;

/// `ahead` is a unit vector.
void drawVesselTriangle(OverlayCanvas &canvas, QPointF at, QPointF ahead, bool isActive);
/// With a flag towards the turn, unless `turn` is zero or not a number.
void drawHeadingLine(OverlayCanvas &canvas, QPointF at, QPointF ahead, double turn);
void drawAircraft(OverlayCanvas &canvas, QPointF at, QPointF ahead);
void drawBaseStation(OverlayCanvas &canvas, QPointF at);
void drawAidDiamond(OverlayCanvas &canvas, QPointF at, bool isVirtual);
/// The topmark of an AIS aid type, above the diamond; nothing for a type without one.
void drawAidPurpose(OverlayCanvas &canvas, QPointF at, int aidType);
/// A crossed circle: a rescue transmitter, or a station in distress.
void drawDistressMark(OverlayCanvas &canvas, QPointF at);
void drawRadarCircle(OverlayCanvas &canvas, QPointF at, bool isBeingAcquired);
void drawLostCross(OverlayCanvas &canvas, QPointF at);
/// Sets its own pen.
void drawSelection(OverlayCanvas &canvas, QPointF at);

} // namespace host
