/*
 * Turns a ship's size and motion into outlines, curves, time marks and arrowheads in screen
 * pixels. Ground lengths are scaled by the pixels per metre at the ship's position, while marks
 * and heads have fixed sizes in millimetres. The caller sets the pen, and a symbol that is too
 * small or lacks a figure it needs is not drawn.
 */
#include "host/engine/ownship/ShipSymbols.h"

#include "host/engine/layers/OverlayCanvas.h"

#include <QtMath>

#include <cmath>

namespace host {

namespace {

constexpr double kLeastHullLengthMm = 7.5;
constexpr double kMetresPerSecondPerKnot = 1852.0 / 3600;
constexpr double kLeastMarkGapMm = 1.5;

QPointF rightOf(QPointF direction)
{
    // With y growing downwards, up (0, -1) turns into right (1, 0).
    return {-direction.y(), direction.x()};
}

/// A motion on the screen.
struct Course {
    const Viewport &viewport;
    QPointF start;
    double courseDeg;
    double pixelsPerSecond;
    double turnDegPerSecond;

    QPointF directionAt(double seconds) const { return viewport.direction(courseDeg + turnDegPerSecond * seconds); }

    QPointF pointAt(double seconds) const
    {
        const double halfTurn = qDegreesToRadians(turnDegPerSecond * seconds) / 2;
        // The ship moves on an arc, and its chord points along the course at half time. A turn of
        // 90° has a half turn of 0.785, so the chord is 0.90 of the distance run; without a turn
        // the division would be 0 by 0.
        const double chordShare = halfTurn == 0 ? 1 : std::sin(halfTurn) / halfTurn;
        return start + directionAt(seconds / 2) * pixelsPerSecond * seconds * chordShare;
    }
};

void drawTimeMarks(OverlayCanvas &canvas, const Course &course, double lengthS, double stepS)
{
    constexpr int kMostMarks = 120;
    // Written as a negated comparison so that NaN returns too. A step of 0 also ends here.
    if (!(stepS * course.pixelsPerSecond >= canvas.mm(kLeastMarkGapMm)))
        return;
    for (int mark = 1; mark <= kMostMarks && mark * stepS < lengthS; ++mark) {
        const QPointF across = rightOf(course.directionAt(mark * stepS)) * canvas.mm(1);
        canvas.drawLine(course.pointAt(mark * stepS) - across, course.pointAt(mark * stepS) + across);
    }
}

void drawArrowheads(OverlayCanvas &canvas, QPointF tip, QPointF direction, int count)
{
    const QPointF back = -direction * canvas.mm(2);
    const QPointF across = rightOf(direction) * canvas.mm(1.4);
    // Each further head sits 1.5 mm behind the one before.
    for (int head = 0; head < count; ++head, tip += back * 0.75)
        canvas.drawLine(QPolygonF({tip + back - across, tip, tip + back + across}));
}

} // namespace

bool drawHull(OverlayCanvas &canvas, const QGeoCoordinate &position, double headingDeg, const Hull &hull)
{
    const double length = hull.toBow + hull.toStern;
    const double beam = hull.toPort + hull.toStarboard;
    const double pixelsPerMetre = canvas.pixelsPerMetreAt(position);
    if (!std::isfinite(headingDeg) || !(beam > 0) || !(length * pixelsPerMetre >= canvas.mm(kLeastHullLengthMm)))
        return false;

    const QPointF origin = canvas.toScreen(position);
    const QPointF ahead = canvas.viewport.direction(headingDeg) * pixelsPerMetre;
    const auto at = [&](double forward, double starboard) {
        return origin + ahead * forward + rightOf(ahead) * starboard;
    };
    // The bow tapers over a third of the length or one beam, whichever is less: for 90 m by 15 m
    // with the bow 60 m ahead, the shoulder is at 45 m.
    const double shoulder = hull.toBow - std::min(length / 3, beam);
    canvas.drawArea(
        QPolygonF({at(hull.toBow, (hull.toStarboard - hull.toPort) / 2), at(shoulder, hull.toStarboard),
                   at(-hull.toStern, hull.toStarboard), at(-hull.toStern, -hull.toPort), at(shoulder, -hull.toPort)}));
    return true;
}

void drawVector(OverlayCanvas &canvas, const QGeoCoordinate &position, const Motion &motion, const VectorStyle &style)
{
    constexpr int kCurveSteps = 32;
    constexpr double kMostTurnDeg = 180;
    const Course course{canvas.viewport, canvas.toScreen(position), motion.courseDeg,
                        motion.speedKn * kMetresPerSecondPerKnot * canvas.pixelsPerMetreAt(position),
                        motion.turnDegPerMinute / 60};
    const bool turns = motion.turnDegPerMinute != 0;
    // Stops the curve at half a circle: at 60° per minute, or 1° per second, a length of 360 s is
    // cut to 180 s.
    const double lengthS =
        turns ? std::min(style.lengthS, kMostTurnDeg / std::abs(course.turnDegPerSecond)) : style.lengthS;
    if (!std::isfinite(motion.courseDeg + motion.turnDegPerMinute) ||
        !(course.pixelsPerSecond * lengthS >= canvas.mm(3)))
        return;

    const int steps = turns ? kCurveSteps : 1;
    QPolygonF line;
    for (int step = 0; step <= steps; ++step)
        line.append(course.pointAt(lengthS * step / steps));
    canvas.drawLine(line);

    // Marks and heads are short and would be broken up by a dashed pen, so they get a solid one of
    // the same colour and width. The caller's pen is put back because the next vector may be drawn
    // with it.
    const QPen pen = canvas.painter.pen();
    canvas.painter.setPen(QPen(pen.color(), pen.widthF()));
    drawTimeMarks(canvas, course, lengthS, style.markStepS);
    drawArrowheads(canvas, line.last(), course.directionAt(lengthS), style.arrowheads);
    canvas.painter.setPen(pen);
}

} // namespace host
