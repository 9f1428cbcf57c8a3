/*
 * Works out the lines of a route once, in geographic coordinates, and paints them on any canvas.
 * The constructor makes a LegLines with a Mercator box for each valid leg. paint() has sortLegs()
 * compare these boxes with the view to choose the legs and their detail, then hands pointers to
 * them to the methods that draw. Later calls cover earlier ones, so their order in paint()
 * matters. Millimetres and pixels come in only while painting, so one drawing serves every zoom.
 */
#include "host/engine/routes/RouteDrawing.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/OverlayCanvas.h"
#include "host/engine/portrayal/DisplayGroups.h"

#include <QLineF>

namespace host {
namespace {

constexpr double kTrackWidthPx = 2;
constexpr double kWaypointRadiusMm = 1.6;
constexpr double kActiveRingRadiusMm = 2.7;
constexpr double kEventMarkRadiusMm = 1.8;
constexpr double kLabelGapMm = 3.5;
// An anchor may lie this far outside the picture and still get its text, which can reach into
// view.
constexpr double kLabelReachMm = 60;
/// Names and courses need this much room, or a zoomed-out route would vanish under its own text.
constexpr double kLeastNameSpacingMm = 12;
constexpr double kLeastLabelledLegMm = 45;
// Gives the wheel-over line some length where a leg's limits are narrower than this or 0.
constexpr double kLeastWheelOverHalfNm = 0.02;
/// A leg smaller than this on the screen is drawn as a plain line, and its ends are dropped when they lie this close
/// to the last point drawn: a route of many thousand waypoints, zoomed out, would otherwise take seconds to paint.
constexpr double kLeastDetailPx = 2;
/// Lines are clipped this far outside the picture, so that their pens and dashes do not end at its edge.
constexpr double kViewMarginPx = 20;
/// With more legs in view than this, none of them can be told apart: the route is drawn as a plain line, without
/// corridor, labels or waypoints, so that a survey of many thousand waypoints paints in good time.
constexpr size_t kMostDetailedLegs = 1500;

// Each point is moved to the copy of the world nearest the first point of all the paths. Otherwise
// a leg from 179° E to 179° W would get a box almost as wide as the world instead of 2°.
QRectF mercatorBox(std::initializer_list<const GeoPath *> paths)
{
    QPolygonF metres;
    for (const GeoPath *path : paths) {
        for (const QGeoCoordinate &position : *path) {
            QPointF point = mercator::project(geodesy::lonLat(position));
            if (!metres.isEmpty())
                point.setX(mercator::nearestX(point.x(), metres.first().x()));
            metres.append(point);
        }
    }
    return metres.boundingRect();
}

Colour colourOf(RouteRole role)
{
    return role == RouteRole::Monitored ? Colour::PLRTE : Colour::APLRT;
}

// Distances across are negative to port. With a leg of 5 nm, a lead of 0.3, limits of 0.1 and a
// slope of 0.5 the line runs from 4.65 nm along the leg on the port side to 4.75 on the starboard
// side.
GeoPath wheelOverLine(const RouteLeg &leg, const RouteTurn &turn)
{
    GeoPath line;
    for (const double acrossNm :
         {-std::max(leg.portLimitNm(), kLeastWheelOverHalfNm), std::max(leg.starboardLimitNm(), kLeastWheelOverHalfNm)})
        line.push_back(leg.pointAt(leg.lengthNm() - turn.leadNm + acrossNm * turn.wheelOverSlope(), acrossNm));
    return line;
}

/// Text that stands off an anchor in a direction, without covering it.
void drawTextBeside(OverlayCanvas &canvas, QPointF anchor, QPointF direction, const QString &text, Colour colour)
{
    // The text is aligned by the side that faces the anchor, so that it grows away from it. A zero
    // counts as right or down.
    const Qt::Alignment sideways = direction.x() >= 0 ? Qt::AlignLeft : Qt::AlignRight;
    const Qt::Alignment upright = direction.y() >= 0 ? Qt::AlignTop : Qt::AlignBottom;
    if (canvas.isInView(anchor, canvas.mm(kLabelReachMm)))
        canvas.drawText(anchor + direction * canvas.mm(kLabelGapMm), text, colour, sideways | upright);
}

} // namespace

RouteDrawing::RouteDrawing(std::shared_ptr<const RouteGeometry> geometry, RouteRole role)
    : m_geometry(std::move(geometry)), m_role(role)
{
    for (size_t i = 0; i < m_geometry->legs().size(); ++i) {
        const RouteLeg &leg = m_geometry->legs()[i];
        // Skipped legs leave no gap in m_lines, so an index into it is not a leg number.
        if (!leg.isValid())
            continue;
        const RouteTurn &turn = m_geometry->turnAt(i + 1);
        // A limit of 0 would lie on the track itself, so its path stays empty.
        const auto limit = [&](double acrossNm) { return acrossNm == 0 ? GeoPath() : m_geometry->track(i, acrossNm); };
        LegLines &lines = m_lines.emplace_back(LegLines{
            .leg = leg.path(0, leg.lengthNm()),
            .track = m_geometry->track(i),
            .portLimit = limit(-leg.portLimitNm()),
            .starboardLimit = limit(leg.starboardLimitNm()),
            .wheelOver = role == RouteRole::Monitored && turn.needsHelm() ? wheelOverLine(leg, turn) : GeoPath(),
            .middle = leg.pointAt(leg.lengthNm() / 2),
            .bearingDeg = leg.bearingAt(leg.lengthNm() / 2)});
        // Comes last because the box must hold all the lines: a limit can be in view when the leg
        // itself is not.
        lines.box = mercatorBox({&lines.leg, &lines.track, &lines.portLimit, &lines.starboardLimit, &lines.wheelOver});
    }
}

bool RouteDrawing::sortLegs(const OverlayCanvas &canvas, Legs &detailed, Legs &small) const
{
    const QRectF view = canvas.viewport.mercatorBounds(kViewMarginPx);
    // At 100 m to the pixel, a leg whose box measures less than 200 m both ways is small.
    const double leastDetailM = kLeastDetailPx * canvas.viewport.mercatorMetresPerPixel();
    Legs inView;
    for (const LegLines &lines : m_lines) {
        QRectF box = lines.box;
        // The box may lie on another copy of the world than the view, so it is shifted to the one
        // nearest the view's centre.
        box.moveCenter({mercator::nearestX(box.center().x(), view.center().x()), box.center().y()});
        if (!box.intersects(view))
            continue;
        inView.push_back(&lines);
        (std::max(box.width(), box.height()) < leastDetailM ? small : detailed).push_back(&lines);
    }
    // Only detailed legs count: 1500 are still drawn in full, 1501 are not. In that case small
    // takes over inView, which has kept the route order that paintSmallLegs() needs to join legs.
    if (detailed.size() <= kMostDetailedLegs)
        return false;
    detailed.clear();
    small = std::move(inView);
    return true;
}

void RouteDrawing::paint(OverlayCanvas &canvas, std::optional<size_t> activeWaypoint) const
{
    Legs detailed;
    Legs small;
    // On a crowded route detailed comes back empty, so the calls for corridor, legs and labels
    // paint nothing.
    const bool isCrowded = sortLegs(canvas, detailed, small);
    paintCorridor(canvas, detailed);
    paintLegs(canvas, detailed);
    paintSmallLegs(canvas, small);
    paintLegLabels(canvas, detailed);
    paintEventMarks(canvas);
    paintWaypoints(canvas, activeWaypoint, isCrowded);
}

void RouteDrawing::paintCorridor(OverlayCanvas &canvas, const Legs &legs) const
{
    for (const auto &[line, colour] :
         {std::pair(&LegLines::portLimit, Colour::CHRED), std::pair(&LegLines::starboardLimit, Colour::ARPAT),
          std::pair(&LegLines::wheelOver, Colour::NINFO)}) {
        canvas.setPen(colour, 1, line == &LegLines::wheelOver ? Qt::SolidLine : Qt::DashLine);
        for (const LegLines *lines : legs)
            canvas.drawLine(canvas.toScreen(lines->*line));
    }
}

void RouteDrawing::paintLegs(OverlayCanvas &canvas, const Legs &legs) const
{
    // The thin line runs on to the waypoint where the track turns short of it.
    canvas.setPen(colourOf(m_role));
    for (const LegLines *lines : legs)
        canvas.drawLine(canvas.toScreen(lines->leg));
    canvas.setPen(colourOf(m_role), kTrackWidthPx, m_role == RouteRole::Planned ? Qt::DashLine : Qt::SolidLine);
    for (const LegLines *lines : legs)
        canvas.drawLine(canvas.toScreen(lines->track));
}

void RouteDrawing::paintSmallLegs(OverlayCanvas &canvas, const Legs &legs) const
{
    QPolygonF line;
    const auto reach = [&](QPointF pixel) {
        // The distance counts from the last point kept: of points at 0, 1.2 and 2.5 px only the
        // second is dropped.
        if (line.isEmpty() || QLineF(line.last(), pixel).length() >= kLeastDetailPx)
            line.append(pixel);
    };
    const auto finish = [&](const LegLines &last) {
        // Added however close it lies, so that the line ends where the leg does and even a leg of
        // half a pixel has two points.
        line.append(canvas.toScreen(last.leg.back()));
        canvas.drawLine(line);
        line.clear();
    };
    canvas.setPen(colourOf(m_role));
    // The chain breaks where a leg in between is invalid, out of view or drawn in detail.
    for (size_t i = 0; i < legs.size(); ++i) {
        // Legs that follow each other make one line.
        if (i > 0 && legs[i - 1]->leg.back() != legs[i]->leg.front())
            finish(*legs[i - 1]);
        reach(canvas.toScreen(legs[i]->leg.front()));
        reach(canvas.toScreen(legs[i]->leg.back()));
    }
    if (!legs.empty())
        finish(*legs.back());
}

void RouteDrawing::paintLegLabels(OverlayCanvas &canvas, const Legs &legs) const
{
    if (!canvas.settings.isGroupVisible(kLegBearingGroup))
        return;
    for (const LegLines *each : legs) {
        const LegLines &lines = *each;
        const QPolygonF pixels = canvas.toScreen(lines.leg);
        const QPointF middle = canvas.toScreen(lines.middle);
        // The length is taken straight between the ends on the screen, not along a curved leg.
        if (pixels.size() < 2 || QLineF(pixels.first(), pixels.last()).length() < canvas.mm(kLeastLabelledLegMm) ||
            !canvas.isInView(middle, canvas.mm(kLabelReachMm)))
            continue;
        canvas.drawLabel(middle, OverlayCanvas::bearingText(lines.bearingDeg), colourOf(m_role), Qt::AlignCenter);
    }
}

void RouteDrawing::paintWaypoints(OverlayCanvas &canvas, std::optional<size_t> activeWaypoint, bool isCrowded) const
{
    const std::vector<Waypoint> &waypoints = route().waypoints;
    std::optional<QPointF> lastNamed;
    std::optional<QPointF> lastDrawn;
    for (size_t i = 0; i < waypoints.size(); ++i) {
        // An empty activeWaypoint differs from every index, so a crowded route without one shows
        // no waypoints.
        if (isCrowded && activeWaypoint != i)
            continue;
        const QPointF centre = canvas.toScreen(waypoints[i].coordinate);
        if (!waypoints[i].coordinate.isValid() || !canvas.isInView(centre, canvas.mm(kLabelReachMm)))
            continue;
        if (activeWaypoint != i && lastDrawn && QLineF(*lastDrawn, centre).length() < kLeastDetailPx)
            continue;
        lastDrawn = centre;
        canvas.setPen(colourOf(m_role), kTrackWidthPx);
        if (activeWaypoint == i)
            canvas.painter.drawEllipse(centre, canvas.mm(kActiveRingRadiusMm), canvas.mm(kActiveRingRadiusMm));
        if (m_role == RouteRole::Edited)
            canvas.setBrush(Colour::UIBCK);
        canvas.painter.drawEllipse(centre, canvas.mm(kWaypointRadiusMm), canvas.mm(kWaypointRadiusMm));

        // The circle is already drawn and only the name is left out. The spacing is kept from the
        // last name drawn, not from all earlier ones.
        if (lastNamed && QLineF(*lastNamed, centre).length() < canvas.mm(kLeastNameSpacingMm))
            continue;
        lastNamed = centre;
        // On the outside of the turn, where no leg runs.
        const RouteTurn &turn = m_geometry->turnAt(i);
        // Half the turn is added to the entry bearing, then 90° taken to the side away from the
        // turn. Arriving on 0° and turning 90° to starboard gives -45°, the north-west, while the
        // legs lie to the south and east; the same turn to port gives 45°.
        const double outsideDeg = turn.entryBearingDeg + turn.angleDeg / 2 - std::copysign(90, turn.angleDeg);
        const QString name =
            waypoints[i].name.empty() ? QString::number(i + 1) : QString::fromStdWString(waypoints[i].name);
        drawTextBeside(canvas, centre, canvas.viewport.direction(outsideDeg), name, Colour::CHBLK);
    }
}

void RouteDrawing::paintEventMarks(OverlayCanvas &canvas) const
{
    const double radius = canvas.mm(kEventMarkRadiusMm);
    const QPolygonF diamond({{-radius, 0}, {0, -radius}, {radius, 0}, {0, radius}});
    // Marks are not thinned out as waypoints are: each one with a valid position is painted, even
    // on a crowded route.
    for (const Waypoint &waypoint : route().waypoints) {
        for (const RouteEventMark &mark : waypoint.eventMarks) {
            if (!mark.coordinate.isValid())
                continue;
            const QPointF centre = canvas.toScreen(mark.coordinate);
            canvas.setPen(Colour::NINFO, kTrackWidthPx);
            canvas.setBrush(Colour::UIBCK);
            canvas.drawArea(diamond.translated(centre));
            drawTextBeside(canvas, centre, {1, 0}, QString::fromStdWString(mark.description), Colour::CHBLK);
        }
    }
}

} // namespace host
