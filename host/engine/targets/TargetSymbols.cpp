/*
 * Draws the single marks that make up a target's symbol, with the canvas's current pen and brush
 * unless a mark needs its own. Shapes are figures in millimetres around the target's position;
 * place() turns them towards a direction and scales them to pixels, so that they keep their size
 * on any screen. Marks without a direction of their own stand upright.
 */
#include "host/engine/targets/TargetSymbols.h"

#include "host/engine/layers/OverlayCanvas.h"

#include <map>

namespace host {

namespace {

/// Points in millimetres: x to the right, y ahead.
using Figure = std::vector<QPointF>;

constexpr QPointF kUp(0, -1);

// `ahead` must have length 1, or the figure is scaled with it. On a screen whose y grows
// downwards, ahead (0, -1) gives right (1, 0), so the point (0, 3.2) lands 3.2 mm above `at`.
QPolygonF place(const OverlayCanvas &canvas, const Figure &figure, QPointF at, QPointF ahead = kUp)
{
    const QPointF right(-ahead.y(), ahead.x());
    QPolygonF pixels;
    pixels.reserve(int(figure.size()));
    for (const QPointF point : figure)
        pixels.append(at + (right * point.x() + ahead * point.y()) * canvas.mm(1));
    return pixels;
}

void drawCross(OverlayCanvas &canvas, QPointF at, double armMm)
{
    const double arm = canvas.mm(armMm);
    canvas.painter.drawLine(at + QPointF(-arm, -arm), at + QPointF(arm, arm));
    canvas.painter.drawLine(at + QPointF(-arm, arm), at + QPointF(arm, -arm));
}

void drawCircle(OverlayCanvas &canvas, QPointF at, double radiusMm)
{
    canvas.painter.drawEllipse(at, canvas.mm(radiusMm), canvas.mm(radiusMm));
}

enum class Topmark { ConeUp, ConeDown, Can, Ball, Cross };

/// From the bottom up, by AIS aid type: first the beacons, then the buoys.
const std::map<int, std::vector<Topmark>> &topmarks()
{
    using enum Topmark;
    // Built once, on the first call; the static keeps the returned reference valid.
    static const auto table = [] {
        constexpr int kFirstBeacon = 9, kFirstBuoy = 20;
        const std::vector<Topmark> marks[] = {
            {ConeUp, ConeUp},
            {ConeDown, ConeUp},
            {ConeDown, ConeDown},
            {ConeUp, ConeDown}, // N, E, S, W
            {Can},
            {ConeUp},
            {Can},
            {ConeUp}, // lateral
            {Ball, Ball},
            {Ball},
            {Cross}, // danger, safe, special
        };
        std::map<int, std::vector<Topmark>> byType;
        // Each row serves a beacon and the buoy of the same meaning: row 0 goes to types 9 and 20,
        // row 10 to types 19 and 30. Other types have no entry.
        for (int index = 0; index < int(std::size(marks)); ++index)
            byType[kFirstBeacon + index] = byType[kFirstBuoy + index] = marks[index];
        return byType;
    }();
    return table;
}

void drawTopmark(OverlayCanvas &canvas, QPointF at, Topmark mark)
{
    static const Figure kCone{{0, 0.8}, {0.9, -0.8}, {-0.9, -0.8}};
    static const Figure kCan{{-0.8, 0.8}, {0.8, 0.8}, {0.8, -0.8}, {-0.8, -0.8}};
    switch (mark) {
    case Topmark::ConeUp: return canvas.painter.drawPolygon(place(canvas, kCone, at));
    // The reversed direction also swaps left and right, which does not show on a symmetrical cone.
    case Topmark::ConeDown: return canvas.painter.drawPolygon(place(canvas, kCone, at, -kUp));
    case Topmark::Can: return canvas.painter.drawPolygon(place(canvas, kCan, at));
    case Topmark::Ball: return drawCircle(canvas, at, 0.8);
    case Topmark::Cross: return drawCross(canvas, at, 0.8);
    }
}

} // namespace

void drawVesselTriangle(OverlayCanvas &canvas, QPointF at, QPointF ahead, bool isActive)
{
    static const Figure kSleeping{{0, 2.4}, {1.5, -2.1}, {-1.5, -2.1}};
    static const Figure kActive{{0, 3.2}, {2, -2.8}, {-2, -2.8}};
    canvas.painter.drawPolygon(place(canvas, isActive ? kActive : kSleeping, at, ahead));
}

void drawHeadingLine(OverlayCanvas &canvas, QPointF at, QPointF ahead, double turn)
{
    // Starts at 3.2 mm, the tip of the active triangle, so that the two join up.
    Figure line{{0, 3.2}, {0, 11}};
    // Neither comparison holds for zero or NaN, so both leave the line straight.
    if (turn > 0 || turn < 0)
        line.emplace_back(turn > 0 ? 1.8 : -1.8, 11);
    canvas.painter.drawPolyline(place(canvas, line, at, ahead));
}

void drawAircraft(OverlayCanvas &canvas, QPointF at, QPointF ahead)
{
    static const Figure kAircraft{{0, 3.4},     {0.5, 2.6},   {0.5, 1.2},  {3.3, -0.6},  {3.3, -1.2},  {0.5, -0.4},
                                  {0.4, -2.2},  {1.4, -3.1},  {0, -2.8},   {-1.4, -3.1}, {-0.4, -2.2}, {-0.5, -0.4},
                                  {-3.3, -1.2}, {-3.3, -0.6}, {-0.5, 1.2}, {-0.5, 2.6}};
    canvas.painter.drawPolygon(place(canvas, kAircraft, at, ahead));
}

void drawBaseStation(OverlayCanvas &canvas, QPointF at)
{
    static const Figure kFrame{{-2.5, 2.5}, {2.5, 2.5}, {2.5, -2.5}, {-2.5, -2.5}};
    // One stroke: down the mast, out to the left foot, across to the right one and back to the
    // mast.
    static const Figure kAerial{{0, -1.7}, {0, 0.3}, {-1.2, 1.6}, {1.2, 1.6}, {0, 0.3}};
    canvas.painter.drawPolygon(place(canvas, kFrame, at));
    canvas.painter.drawPolyline(place(canvas, kAerial, at));
}

void drawAidDiamond(OverlayCanvas &canvas, QPointF at, bool isVirtual)
{
    static const Figure kDiamond{{0, 3.2}, {3.2, 0}, {0, -3.2}, {-3.2, 0}};
    // Passes through the centre again between the two bars, so that a single polyline can draw the
    // plus.
    static const Figure kPlus{{-1, 0}, {1, 0}, {0, 0}, {0, 1}, {0, -1}};
    const QPen solid = canvas.painter.pen();
    if (isVirtual) {
        canvas.painter.drawPolyline(place(canvas, kPlus, at));
        // Set only after the plus, which stays solid; the diamond alone is dashed. The old pen is
        // restored at the end for the topmarks that may follow.
        canvas.painter.setPen(QPen(solid.color(), solid.widthF(), Qt::DashLine));
    }
    canvas.painter.drawPolygon(place(canvas, kDiamond, at));
    canvas.painter.setPen(solid);
}

void drawAidPurpose(OverlayCanvas &canvas, QPointF at, int aidType)
{
    // An unreported aid type arrives as 0, which is not in the table, so nothing is drawn.
    const auto found = topmarks().find(aidType);
    if (found == topmarks().end())
        return;
    // Clears the diamond, whose tip is at 3.2 mm: the lowest mark is centred at 4.4 and reaches
    // down to 3.6. The next is centred at 6.3, which leaves 0.3 mm between the two.
    at += kUp * canvas.mm(4.4);
    for (const Topmark mark : found->second) {
        drawTopmark(canvas, at, mark);
        at += kUp * canvas.mm(1.9);
    }
}

void drawDistressMark(OverlayCanvas &canvas, QPointF at)
{
    // The danger red is among the faintest colours at night, dimmer than any ship; a rim in the ships' colour keeps
    // a call for help the most visible mark around it.
    const QPen red = canvas.painter.pen();
    canvas.setPen(Colour::SHIPS, red.widthF() + 3);
    // The wide rim goes first and the red on top of it, leaving 1.5 to show on either side. The
    // list copies both pens before the loop changes the painter's.
    for (const QPen &pen : {canvas.painter.pen(), red}) {
        canvas.painter.setPen(pen);
        drawCircle(canvas, at, 3);
        drawCross(canvas, at, 2.1);
    }
}

void drawRadarCircle(OverlayCanvas &canvas, QPointF at, bool isBeingAcquired)
{
    const QPen solid = canvas.painter.pen();
    if (isBeingAcquired)
        canvas.painter.setPen(QPen(solid.color(), solid.widthF(), Qt::DashLine));
    drawCircle(canvas, at, isBeingAcquired ? 2.8 : 1.8);
    // Only the outer circle is dashed during acquisition; the dot in the centre needs the solid
    // pen.
    canvas.painter.setPen(solid);
    drawCircle(canvas, at, 0.2);
}

void drawLostCross(OverlayCanvas &canvas, QPointF at)
{
    drawCross(canvas, at, 3.2);
}

// Sets its own pen and leaves it set, so whatever is drawn next has to choose its own. The
// brackets stand 0.6 mm outside the target's radius, clear of the ring for associated targets.
void drawSelection(OverlayCanvas &canvas, QPointF at)
{
    canvas.setPen(Colour::SHIPS, 2);
    canvas.drawBrackets(at, canvas.mm(kTargetRadiusMm + 0.6));
}

} // namespace host
