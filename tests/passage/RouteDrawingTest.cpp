/*
 * Paints routes into small transparent pictures and looks for pixels that are no longer
 * transparent. painted() takes a single drawing or the whole overlay, viewOf() sets the place and
 * scale, and isPaintedNear() searches around a position projected into the same view. The overlay
 * works out its lines in the global thread pool, so its test has to wait for the pool before it
 * looks at a picture.
 */
#include "host/engine/routes/RouteDrawing.h"
#include "PassageFixture.h"
#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/OverlayCanvas.h"
#include "host/engine/routes/RoutesOverlay.h"

#include <QPainter>
#include <QThreadPool>

#include <chrono>
#include <thread>

using namespace test;

namespace {

constexpr QSize kPictureSize(400, 400);

/// Two thousand short legs to and fro within a square mile, as a survey has them.
RouteSP survey()
{
    std::vector<QGeoCoordinate> points;
    for (int i = 0; i < 2000; ++i)
        points.push_back(at((i % 2) * 1.0, i / 2000.0));
    return routeThrough(points, 0.01, 0.005);
}

/// Of a drawing or of the overlay of all routes.
QImage painted(const auto &drawing, const host::Viewport &viewport)
{
    QImage picture(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const host::PortrayalSettings settings;
    host::OverlayCanvas canvas(painter, viewport, settings);
    drawing.paint(canvas);
    return picture;
}

// Searches a square of 2 * reachPx + 1 pixels a side. Pixels beyond the picture are skipped, so a
// place far out of view counts as unpainted.
bool isPaintedNear(const QImage &picture, QPointF pixel, int reachPx)
{
    for (int y = int(pixel.y()) - reachPx; y <= int(pixel.y()) + reachPx; ++y) {
        for (int x = int(pixel.x()) - reachPx; x <= int(pixel.x()) + reachPx; ++x) {
            if (picture.rect().contains(x, y) && qAlpha(picture.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

host::Viewport viewOf(const QGeoCoordinate &centre, double scale)
{
    return {.centre = host::geodesy::lonLat(centre), .scale = scale, .size = kPictureSize};
}

TEST(RouteDrawing, AZoomedOutRouteOfManyLegsStillShowsWhereEachWaypointLies)
{
    const RouteSP route = survey();
    const host::RouteDrawing drawing(std::make_shared<host::RouteGeometry>(*route), host::RouteRole::Planned);
    for (const double scale : {1'000'000.0, 100'000.0}) {
        const host::Viewport view = viewOf(at(0.5, 0.5), scale);
        const QImage picture = painted(drawing, view);
        for (const Waypoint &waypoint : route->waypoints) {
            const QPointF pixel = view.toScreen(host::geodesy::lonLat(waypoint.coordinate));
            // A reach of 2 allows a square of five pixels around each waypoint, so a simplified
            // line may stray a little but may not leave a waypoint out.
            ASSERT_TRUE(isPaintedNear(picture, pixel, 2)) << "scale 1:" << scale << ", waypoint " << waypoint.id;
        }
    }
}

TEST(RouteDrawing, NothingOutOfViewIsDrawnAndALegInViewHasItsCorridor)
{
    const RouteSP route = routeThrough({at(-10, 0), at(10, 0)}, 0.5);
    const host::RouteDrawing drawing(std::make_shared<host::RouteGeometry>(*route), host::RouteRole::Planned);
    const QImage far = painted(drawing, viewOf(at(0, 30), 50'000));
    // From the centre of 200, a reach of 400 runs from -200 to 600 and so takes in the whole
    // picture.
    EXPECT_FALSE(isPaintedNear(far, QPointF(kPictureSize.width(), kPictureSize.height()) / 2, kPictureSize.width()));

    // Beside the middle of the leg, clear of its label: both limits and the track between them, dashed.
    const host::Viewport near = viewOf(at(0, 0), 50'000);
    const QImage picture = painted(drawing, near);
    const auto isPaintedAcross = [&](double northNm) {
        // Tries several places along the leg, because one alone could fall into a gap between
        // dashes. For the same reason the check at 0.25, halfway between track and limit, means
        // that none of these places is painted.
        for (double eastNm = 0.6; eastNm < 1.3; eastNm += 0.05) {
            if (isPaintedNear(picture, near.toScreen(host::geodesy::lonLat(at(eastNm, northNm))), 1))
                return true;
        }
        return false;
    };
    for (const double northNm : {-0.5, 0.0, 0.5})
        EXPECT_TRUE(isPaintedAcross(northNm)) << northNm;
    EXPECT_FALSE(isPaintedAcross(0.25));
}

TEST(RoutesOverlay, DropsADrawingThatWasOvertakenWhileItsLinesWereWorkedOut)
{
    // So long that its lines are still being worked out when the route is taken off the chart.
    std::vector<QGeoCoordinate> points;
    for (int i = 0; i < 4'000; ++i)
        points.push_back(at((i % 2) * 1.0, i / 4'000.0));
    RouteSP route = routeThrough(points);
    route->uid = L"survey";
    const host::Viewport view = viewOf(at(0.5, 0.5), 100'000);
    const auto isPainted = [&](const host::RoutesOverlay &overlay) {
        // Without the wait, a late drawing would arrive after the picture was taken, and the tests
        // for its absence would pass for the wrong reason.
        QThreadPool::globalInstance()->waitForDone();
        return isPaintedNear(painted(overlay, view), QPointF(kPictureSize.width(), kPictureSize.height()) / 2,
                             kPictureSize.width());
    };

    const auto overlay = std::make_shared<host::RoutesOverlay>();
    overlay->show(*route);
    overlay->hide(route->uid);
    EXPECT_FALSE(isPainted(*overlay)) << "a route that is hidden";

    // The edit ends once the drawing of its lines has begun, well before they are done.
    const auto geometry = std::make_shared<host::RouteGeometry>(*route);
    const auto begun = std::chrono::steady_clock::now();
    // Built only to be timed and dropped at once. If it takes 200 ms, the edit below ends after 50
    // ms, with its lines still under way on a machine of any speed.
    host::RouteDrawing(geometry, host::RouteRole::Edited);
    const auto drawingTakes = std::chrono::steady_clock::now() - begun;
    overlay->setEdited(geometry);
    std::this_thread::sleep_for(drawingTakes / 4);
    overlay->setEdited(nullptr);
    EXPECT_FALSE(isPainted(*overlay)) << "an edit that has ended";

    // Shows that this overlay does paint the route when asked, without which the two empty
    // pictures above would prove nothing.
    overlay->show(*route);
    EXPECT_TRUE(isPainted(*overlay));
}

} // namespace
