/*
 * Draws an own ship from a snapshot of its state, its track runs and the scene's settings; nothing
 * is kept between paints. Missing attributes arrive as NaN, and a symbol that needs one drops out
 * while the rest is still drawn. The two entry points at the end paint the track first and the
 * ship over it. Helpers may draw with whatever pen is current, so the order of the setPen() calls
 * matters. Each run must hold at least one fix.
 */
#include "host/engine/ownship/OwnShipPainter.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/OverlayCanvas.h"
#include "host/engine/ownship/ShipSymbols.h"

#include <QDateTime>
#include <QPainterPath>

#include <cmath>

namespace host {

namespace {

using enum PortrayalParameterScene;
using enum VesselAttributeCode;

constexpr double kBoldPx = 2;
constexpr double kOuterRadiusMm = 3;
constexpr double kHalfBeamLineMm = 5;

void drawTimeLabels(OverlayCanvas &canvas, const PastTrack::Run &run)
{
    constexpr double kLeastGapMm = 12;
    const auto stepMs = qint64(canvas.settings.number(PP_OwnShipPastTrackTimeLabelsStep) * 1000);
    // Also keeps the divisions below from dividing by zero.
    if (stepMs <= 0)
        return;

    // Clear of the ship's symbol, and of one another.
    QPointF last = canvas.viewport.toScreen(run.back().lonLat);
    // Walks back from the newest fix, so that the label nearer the ship wins when two are too
    // close. A fix is labelled when it is the first in a new step of the clock: with a step of 600
    // 000 ms, fixes at 1 195 000 and 1 205 000 give 1 and 2, so the later one is marked.
    for (size_t i = run.size() - 1; i > 0; --i) {
        if (run[i].timeMs / stepMs == run[i - 1].timeMs / stepMs)
            continue;
        const QPointF pixel = canvas.viewport.toScreen(run[i].lonLat);
        if (QLineF(last, pixel).length() < canvas.mm(kLeastGapMm))
            continue;
        last = pixel;
        const QString time = QDateTime::fromMSecsSinceEpoch(run[i].timeMs).toString(QStringLiteral("HH:mm"));
        canvas.painter.drawEllipse(pixel, canvas.mm(0.7), canvas.mm(0.7));
        canvas.drawText(pixel + QPointF(canvas.mm(2), 0), time, Colour::PSTRK);
    }
}

void drawTrack(OverlayCanvas &canvas, const PastTrack::Run &run)
{
    constexpr double kLeastStepPx = 3;
    const double stepMs = canvas.settings.number(PP_OwnShipPastTrackPointStep) * 1000;
    // From pixels to nautical miles to degrees, a mile being a minute of latitude: at 30 pixels
    // per mile, 3 pixels are 0.1 NM or about 0.00167°.
    const double leastStepDeg = kLeastStepPx / canvas.viewport.pixelsPerNm() / 60;
    QPolygonF points({run.front().lonLat});
    qint64 lastMs = run.front().timeMs;
    for (const PastTrack::Fix &fix : run) {
        // Both the time and the distance must have grown since the last point kept, so a ship
        // lying still adds no points however long it stays.
        if (fix.timeMs - lastMs >= stepMs && (fix.lonLat - points.last()).manhattanLength() >= leastStepDeg) {
            points.append(fix.lonLat);
            lastMs = fix.timeMs;
        }
    }
    // The newest fix may have been thinned out above, and without it the line would stop short of
    // the run's end.
    points.append(run.back().lonLat);
    canvas.drawLine(canvas.toScreen(points));
}

void drawHeadingLine(OverlayCanvas &canvas, const ShipState &ship)
{
    const QPointF origin = canvas.toScreen(ship.position);
    const QRectF view = canvas.viewport.rect();
    // No corner is farther from the ship than the distance to the centre plus half the diagonal.
    // For a ship 300 pixels from the centre of an 800 by 600 view this gives 1300, where 800 would
    // reach.
    const double pastTheEdge = QLineF(origin, view.center()).length() + std::hypot(view.width(), view.height());
    if (const double heading = ship.number(Heading); std::isfinite(heading))
        canvas.drawLine(origin, origin + canvas.viewport.direction(heading) * pastTheEdge);
}

void drawVectors(OverlayCanvas &canvas, const ShipState &ship)
{
    const PortrayalSettings &settings = canvas.settings;
    // In seconds. 360 is a tenth of an hour, so the vector covers a tenth of the speed in miles:
    // 12 knots reach 1.2 NM.
    const double lengthS = settings.number(PP_OwnShipVectorLength, 360);
    const double markStepS = settings.number(PP_OwnShipVectorTimeMarkStep);
    Motion overGround{ship.number(CourseOverGround), ship.number(SpeedOverGround)};

    canvas.setPen(Colour::SHIPS, 1.5, Qt::DashLine);
    // Two arrowheads stand for motion over ground, one for motion through water.
    if (settings.flag(PP_OwnShipVectorOverGround, true))
        drawVector(canvas, ship.position, overGround, {lengthS, markStepS, 2});
    if (settings.flag(PP_OwnShipVectorThroughWater)) {
        // The heading stands in for a course through water that is not known.
        const double course = ship.number(std::isnan(ship.number(CourseThroughWater)) ? Heading : CourseThroughWater);
        drawVector(canvas, ship.position, {course, ship.number(SpeedThroughWater)}, {lengthS, markStepS, 1});
    }
    if (settings.flag(PP_OwnShipPathPredictor)) {
        // Set after the straight vector has been drawn, which must not bend. An unknown rate of
        // turn is NaN, and drawVector() then draws nothing.
        overGround.turnDegPerMinute = ship.number(RateOfTurn);
        canvas.setPen(Colour::SHIPS, 1.5, Qt::DotLine);
        drawVector(canvas, ship.position, overGround, {lengthS, 0, 0});
    }
}

void drawBody(OverlayCanvas &canvas, const ShipState &ship)
{
    const PortrayalSettings &settings = canvas.settings;
    const QPointF origin = canvas.toScreen(ship.position);
    const double heading = ship.number(Heading);
    const auto drawAcross = [&](double bearing, double halfLengthMm) {
        const QPointF half = canvas.viewport.direction(bearing) * canvas.mm(halfLengthMm);
        canvas.drawLine(origin - half, origin + half);
    };

    canvas.setPen(Colour::SHIPS, kBoldPx);
    const Hull hull{ship.number(CcrpToBow), ship.number(CcrpToStern), ship.number(CcrpToPort),
                    ship.number(CcrpToStarboard)};
    // drawHull() returns false when the heading or the size is unknown or the hull would be too
    // small on the display; the two circles then take its place if the symbol is switched on.
    if (settings.flag(PP_OwnShipTrueScaleOutline) && drawHull(canvas, ship.position, heading, hull)) {
        if (settings.flag(PP_OwnShipReferencePoint)) {
            drawAcross(heading, 1.2);
            drawAcross(heading + 90, 1.2);
        }
    } else if (settings.flag(PP_OwnShipSymbol, true) && canvas.isInView(origin, canvas.mm(kOuterRadiusMm))) {
        for (const double radius : {canvas.mm(kOuterRadiusMm), canvas.mm(kOuterRadiusMm / 2)})
            canvas.painter.drawEllipse(origin, radius, radius);
    }

    canvas.setPen(Colour::SHIPS);
    if (settings.flag(PP_OwnShipBeamLine) && std::isfinite(heading))
        drawAcross(heading + 90, kHalfBeamLineMm);
}

void drawAnchorCircle(OverlayCanvas &canvas, const AnchorCircle &circle, bool alarm)
{
    const Colour colour = alarm ? Colour::DNGHL : Colour::NINFO;
    canvas.setPen(colour, kBoldPx, Qt::DashLine);
    canvas.drawRangeRing(circle.anchor, circle.radiusM / geodesy::kMetresPerNm);

    QPainterPath anchor; // in millimetres
    anchor.addEllipse(QPointF(0, -2.2), 0.55, 0.55);
    anchor.addPolygon(QPolygonF() << QPointF(0, -1.65) << QPointF(0, 2.4));
    anchor.addPolygon(QPolygonF() << QPointF(-1.2, -0.9) << QPointF(1.2, -0.9));
    anchor.moveTo(-2.2, 0.6);
    anchor.cubicTo(-1.8, 3, 1.8, 3, 2.2, 0.6);
    const QPointF pixel = canvas.toScreen(circle.anchor);
    canvas.setPen(colour, kBoldPx);
    // The path is scaled and not the painter, so the pen keeps its width of two pixels.
    canvas.painter.drawPath(QTransform::fromScale(canvas.mm(1), canvas.mm(1)).map(anchor).translated(pixel));
}

} // namespace

double ShipState::number(VesselAttributeCode code) const
{
    // A code that was never set gives an invalid QVariant, which fails the conversion just as
    // unreadable text does. Returning 0 instead would pass for a real heading of north.
    bool isNumber = false;
    const double value = attributes.value(code).toDouble(&isNumber);
    return isNumber ? value : qQNaN();
}

std::optional<AnchorCircle> AnchorCircle::of(const PortrayalSettings &settings)
{
    // A latitude or longitude that is not set becomes NaN and makes the anchor invalid, so the
    // result is no watch and not a circle around 0° N 0° E.
    const AnchorCircle circle{
        {settings.number(PP_AnchorWatchLatitude, qQNaN()), settings.number(PP_AnchorWatchLongitude, qQNaN())},
        settings.number(PP_AnchorWatchRadius)};
    if (!settings.flag(PP_AnchorWatch) || !circle.anchor.isValid())
        return std::nullopt;
    return circle;
}

void drawMainShip(OverlayCanvas &canvas, const ShipState &ship, const std::vector<PastTrack::Run> &track)
{
    canvas.setPen(Colour::PSTRK, 1.5);
    for (const PastTrack::Run &run : track) {
        drawTrack(canvas, run);
        if (canvas.settings.flag(PP_OwnShipPastTrackTimeLabels))
            drawTimeLabels(canvas, run);
    }
    // Comes before the position test, so the circle stays on the display, without alarm, while the
    // ship's position is unknown.
    if (const auto circle = AnchorCircle::of(canvas.settings))
        drawAnchorCircle(canvas, *circle, circle->isLeftBy(ship.position));
    if (!ship.position.isValid())
        return;

    canvas.setPen(Colour::SHIPS);
    if (canvas.settings.flag(PP_OwnShipHeadingLine))
        drawHeadingLine(canvas, ship);
    drawVectors(canvas, ship);
    drawBody(canvas, ship);
}

void drawSecondShip(OverlayCanvas &canvas, const ShipState &ship, const std::vector<PastTrack::Run> &track)
{
    canvas.setPen(Colour::SYTRK);
    for (const PastTrack::Run &run : track)
        drawTrack(canvas, run);
    if (!ship.position.isValid())
        return;

    // Needs no heading, so the position shows even when the heading line cannot be drawn.
    canvas.painter.drawEllipse(canvas.toScreen(ship.position), canvas.mm(1), canvas.mm(1));
    canvas.setPen(Colour::SYTRK, 1, Qt::DashLine);
    if (canvas.settings.flag(PP_OwnShipAuxHeadingLine))
        drawHeadingLine(canvas, ship);
}

} // namespace host
