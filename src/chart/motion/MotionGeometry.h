#pragma once

#include <QGeoCoordinate>
#include <QPointF>
#include <QRectF>

class ISDKScene;

// The arithmetic of the motion modes. Angles are degrees.
namespace qorvanta::ecs::gui {

/// The direction that points up in the course modes: the heading, else the course, else north.
double upDirection(double hdg, double cog);

/// How far the chart has still to turn until `bearing` points up: the shorter way, signed.
double pendingRotation(double bearing, double sceneRotation);

/// The part of the scene within which the ship may move in true motion.
QRectF resetDisplayRect(const QSizeF &sceneSize, int edgePercent);

/// The centre that shows the ship `offset` pixels (y up) from it, once the chart has turned by `pendingDeg`.
bool getProjectionForRelativeMotion(const ISDKScene &scene, const QGeoCoordinate &ship, const QPointF &offset,
                                    double pendingDeg, QGeoCoordinate &center);

/// Centres the scene on that place, or on the ship itself when there is none. Nothing for an invalid position.
void holdAtOffset(ISDKScene &scene, const QGeoCoordinate &ship, const QPointF &offset, double pendingDeg);

} // namespace qorvanta::ecs::gui
