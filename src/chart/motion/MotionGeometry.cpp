/*
 * Works out chart angles, the true-motion rectangle and the scene centre that keeps the ship at a
 * pixel offset, with holdAtOffset applying that centre to the scene.
 */
#include "chart/motion/MotionGeometry.h"

#include "chart/SceneAccess.h"

#include <QtMath>

#include <cmath>

namespace qorvanta::ecs::gui {

double upDirection(double hdg, double cog)
{
    if (!std::isnan(hdg))
        return hdg;
    return std::isnan(cog) ? 0 : cog;
}

// Bearing 10 with rotation -350 adds up to -340, which remainder folds to 20.
double pendingRotation(double bearing, double sceneRotation)
{
    // The scene's rotation is the negated bearing that points up.
    return std::remainder(bearing + sceneRotation, 360.0);
}

QRectF resetDisplayRect(const QSizeF &sceneSize, int edgePercent)
{
    // A scene of 1000 by 800 with 10 percent gives edges of 100 and 80, leaving 800 by 640.
    const QSizeF edge = sceneSize * edgePercent / 100.0;
    return {QPointF(edge.width(), edge.height()), sceneSize - 2 * edge};
}

bool getProjectionForRelativeMotion(const ISDKScene &scene, const QGeoCoordinate &ship, const QPointF &offset,
                                    double pendingDeg, QGeoCoordinate &center)
{
    const std::optional<QPointF> shipInView = convertPoint(scene, toPoint(ship), {Transform::GeoToView});
    if (!shipInView)
        return false;
    // With x as the first argument the angle runs clockwise from up, like a bearing, so the
    // outstanding turn can simply be added.
    const double bearing = std::atan2(offset.x(), offset.y()) + qDegreesToRadians(pendingDeg);
    const QPointF turned = std::hypot(offset.x(), offset.y()) * QPointF(std::sin(bearing), std::cos(bearing));
    const std::optional<QPointF> place = convertPoint(scene, *shipInView - turned, {Transform::ViewToGeo});
    if (place)
        center = toCoordinate(*place);
    return place.has_value();
}

void holdAtOffset(ISDKScene &scene, const QGeoCoordinate &ship, const QPointF &offset, double pendingDeg)
{
    if (!ship.isValid())
        return;
    // If the conversion fails, the centre stays on the ship.
    QGeoCoordinate center = ship;
    if (!offset.isNull())
        getProjectionForRelativeMotion(scene, ship, offset, pendingDeg, center);
    scene.setCenter(center);
}

} // namespace qorvanta::ecs::gui
