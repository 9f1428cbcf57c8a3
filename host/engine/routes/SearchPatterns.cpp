/*
 * Generates the waypoints of square, sector and parallel track searches. The pattern is first laid
 * out on a flat plane in nautical miles, then a Frame turns its points into positions. The points
 * become waypoints with speed and limits, and RouteGeometry measures the corners so that each turn
 * radius can be fitted to its legs. Unusable input, too many points or a leg that is too short
 * gives an empty list.
 */
#include "host/engine/routes/SearchPatterns.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/routes/RouteGeometry.h"

#include <QPolygonF>
#include <QtMath>

#include <algorithm>

namespace host {
namespace {

constexpr int kMostWaypoints = 2000;
constexpr double kLargestValue = 1000;
/// The share of a leg that the turn at either end may take.
constexpr double kTurnShare = 0.45;
/// A ship that keeps within this share of the spacing leaves no gap to speak of.
constexpr double kLimitShare = 0.25;
// Taken off before rounding up, so that a quotient of 4.0000000001 counts as 4 and not 5.
constexpr double kRounding = 1e-6;

/// Nautical miles ahead (y) and to starboard (x) of an origin.
struct Frame {
    QGeoCoordinate origin;
    double aheadDeg;

    // With x as the first argument, atan2 gives the angle clockwise from ahead: the point (1, 0)
    // lies at 90 degrees, to starboard.
    QGeoCoordinate toGeo(QPointF point) const
    {
        return geodesy::greatCirclePoint(origin, aheadDeg + qRadiansToDegrees(std::atan2(point.x(), point.y())),
                                         std::hypot(point.x(), point.y()));
    }

    QPointF fromGeo(const QGeoCoordinate &position) const
    {
        const geodesy::Leg sight = geodesy::greatCircle(origin, position);
        return polar(sight.bearingDeg - aheadDeg, sight.distanceNm);
    }

    static QPointF polar(double bearingDeg, double distanceNm)
    {
        return QPointF(std::sin(qDegreesToRadians(bearingDeg)), std::cos(qDegreesToRadians(bearingDeg))) * distanceNm;
    }
};

bool isUsable(double value)
{
    // NaN fails the comparison and is refused along with zero and negative values.
    return value > 0 && value <= kLargestValue;
}

/// Legs of 1, 1, 2, 2, 3, 3... spacings, until the square is as wide as the circle to be searched.
QPolygonF expandingSquare(double radiusNm, double spacingNm, int side)
{
    // Radius 2 and spacing 1 give a longest leg of 4 spacings and legs of 1, 1, 2, 2, 3, 3, 4, 4,
    // 4. That makes 10 points, which is the 2 * longest + 2 tested below.
    const double longest = std::ceil(2 * radiusNm / spacingNm - kRounding);
    if (2 * longest + 2 > kMostWaypoints)
        return {};
    QPolygonF points({QPointF()});
    for (int leg = 0; leg <= 2 * longest; ++leg)
        points << points.last() + Frame::polar(side * 90 * leg, std::min<double>(leg / 2 + 1, longest) * spacingNm);
    return points;
}

/// Three triangles with turns of 120 degrees, each passing through the datum.
QPolygonF sectors(double radiusNm, int side)
{
    QPolygonF points({QPointF()});
    // The order makes the pattern: from 60 to 240 and from 300 to 120 the ship crosses the datum
    // on a straight leg of two radii, while the other outer points are one radius apart.
    for (const int bearingDeg : {0, 60, 240, 300, 120, 180})
        points << Frame::polar(side * bearingDeg, radiusNm);
    return points << QPointF();
}

/// How far the outline reaches astern and ahead within a strip.
std::pair<double, double> reachWithin(const QPolygonF &outline, double leftNm, double rightNm)
{
    // Within a strip the outline is highest and lowest either at a corner or where an edge crosses
    // the strip's side, so only those points are gathered.
    std::vector<double> reach;
    // Starting from the last corner includes the edge that closes the outline.
    QPointF from = outline.last();
    for (const QPointF &to : outline) {
        if (to.x() >= leftNm && to.x() <= rightNm)
            reach.push_back(to.y());
        for (const double x : {leftNm, rightNm}) {
            // The test holds only if the ends lie on different sides of x, so the division below
            // is never by zero.
            if ((from.x() < x) != (to.x() < x))
                reach.push_back(std::lerp(from.y(), to.y(), (x - from.x()) / (to.x() - from.x())));
        }
        from = to;
    }
    // This needs at least one value, so the strip must touch the outline.
    const auto [astern, ahead] = std::ranges::minmax(reach);
    return {astern, ahead};
}

/// Tracks up and down the frame, centred on the outline, each as long as its strip of the area.
QPolygonF parallelTracks(const QPolygonF &outline, double spacingNm, int side)
{
    const QRectF bounds = outline.boundingRect();
    // A width of 5 at spacing 2 takes 3 tracks, at -2, 0 and 2 from the middle. Each track adds
    // two points.
    const double count = std::ceil(bounds.width() / spacingNm - kRounding);
    if (2 * count > kMostWaypoints)
        return {};
    QPolygonF points;
    for (int track = 0; track < count; ++track) {
        const double x = bounds.center().x() + side * (track - (count - 1) / 2) * spacingNm;
        const auto [astern, ahead] = reachWithin(outline, x - spacingNm / 2, x + spacingNm / 2);
        // Every other track runs back, so the end of one lies beside the start of the next.
        const bool isOutward = track % 2 == 0;
        points << QPointF(x, isOutward ? astern : ahead) << QPointF(x, isOutward ? ahead : astern);
    }
    return points;
}

// Puts the origin at one end of the longest side and points ahead along it, so parallel tracks run
// along that side. Of equal sides the first wins. The area must not be empty.
Frame alongLongestSide(const GeoPath &area)
{
    Frame frame{area.front(), 0};
    double longestNm = 0;
    for (size_t i = 0; i < area.size(); ++i) {
        const geodesy::Leg edge = geodesy::greatCircle(area[i], area[(i + 1) % area.size()]);
        if (edge.distanceNm > longestNm) {
            longestNm = edge.distanceNm;
            frame = {area[i], edge.bearingDeg};
        }
    }
    return frame;
}

GeoPath patternPoints(const SearchPatternParams &parameters)
{
    const int side = parameters.leftSide ? -1 : 1;
    const GeoPath &area = parameters.searchArea;
    Frame frame{parameters.commencePoint, parameters.legBearing};
    // Stays empty for a pattern type that matches no branch.
    QPolygonF points;
    if (parameters.patternType == SearchPatternType::ParallelTrack) {
        if (area.size() < 3 || !std::ranges::all_of(area, &QGeoCoordinate::isValid))
            return {};
        // The area replaces the commence point and leg bearing, which this pattern does not use.
        frame = alongLongestSide(area);
        QPolygonF outline;
        for (const QGeoCoordinate &corner : area)
            outline << frame.fromGeo(corner);
        points = parallelTracks(outline, parameters.trackSpacing, side);
    } else if (!isUsable(parameters.searchRadius) || !(std::abs(parameters.legBearing) <= 360)) {
        return {};
    } else if (parameters.patternType == SearchPatternType::Square) {
        points = expandingSquare(parameters.searchRadius, parameters.trackSpacing, side);
    } else if (parameters.patternType == SearchPatternType::Sector) {
        points = sectors(parameters.searchRadius, side);
    }

    GeoPath path;
    for (const QPointF &point : points)
        path.push_back(frame.toGeo(point));
    return path;
}

} // namespace

std::vector<Waypoint> searchPattern(const SearchPatternParams &parameters, double turnRadiusNm)
{
    // Spacing is needed for sectors too, as the cross-track limits come from it.
    if (!isUsable(parameters.trackSpacing) || !isUsable(parameters.searchSpeed))
        return {};

    Route route;
    for (const QGeoCoordinate &point : patternPoints(parameters)) {
        Waypoint &waypoint = route.waypoints.emplace_back();
        waypoint.coordinate = point;
        waypoint.id = int(route.waypoints.size() - 1);
        waypoint.plannedSpeed = waypoint.maxSpeed = parameters.searchSpeed;
        waypoint.hasMaxSpeed = true;
        waypoint.devPort = waypoint.devStar = kLimitShare * parameters.trackSpacing;
        waypoint.legGeometry = parameters.flag ? LegGeometry::RhumbLine : LegGeometry::GreatCircle;
    }

    // Serves only for angles and leg lengths, which do not depend on the radii. It holds its own
    // copy, so the route may be changed below.
    const RouteGeometry corners(route);
    const std::vector<RouteLeg> &legs = corners.legs();
    // A single leg under a metre rejects the whole pattern. With no points there are no legs, and
    // the empty list is returned further down.
    if (!std::ranges::all_of(legs, &RouteLeg::isValid))
        return {};
    for (size_t i = 1; i < legs.size(); ++i) {
        const double roomNm = kTurnShare * std::min(legs[i - 1].lengthNm(), legs[i].lengthNm());
        const double halfTurn = qDegreesToRadians(std::abs(corners.turnAt(i).angleDeg) / 2);
        // Solves lead = radius * tan(half the angle) for the radius. Legs of 1 and 2 miles leave
        // room for a lead of 0.45, so the radius is at most 0.45 at 90 degrees and 0.26 at 120.
        // Two turns thus take no more than 0.9 of the leg they share.
        route.waypoints[i].turnRadius = std::min(turnRadiusNm, roomNm / std::tan(halfTurn));
    }
    return route.waypoints;
}

const char *searchPatternName(int patternType)
{
    // Any other value is named as a parallel track.
    return patternType == SearchPatternType::Square   ? "Square"
           : patternType == SearchPatternType::Sector ? "Sector"
                                                      : "Parallel track";
}

} // namespace host
