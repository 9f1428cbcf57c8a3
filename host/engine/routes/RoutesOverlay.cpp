/*
 * Keeps the planned, monitored and edited routes and a highlighted point, each group behind its
 * own lock, and paints them on the chart. Drawings of planned and edited routes are built by
 * background jobs, which store the result only if it is still wanted and then ask for a repaint.
 * Picking works on the latest edited geometry and does not wait for its drawing.
 */
#include "host/engine/routes/RoutesOverlay.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/OverlayCanvas.h"

#include <algorithm>

namespace host {
namespace {

constexpr double kHighlightRadiusMm = 3;
constexpr double kHighlightTint = 0.3;

/// Gathers the elements that lie within a circle, each kind nearest first.
class ElementSearch
{
public:
    // With the left edge at 179 and the right at -179 the width is -358, which becomes 2 and puts
    // the centre at 180.
    explicit ElementSearch(const QRectF &area)
    {
        // Across the 180th meridian the corners' longitudes are nearly a full circle apart.
        const QPointF centre = area.topLeft() + QPointF(std::remainder(area.width(), 360), area.height()) / 2;
        m_centre = QGeoCoordinate(centre.y(), std::remainder(centre.x(), 360));
        // The circle reaches out to a corner, so it also takes in elements a little outside the
        // sides of the area.
        m_radiusNm = geodesy::greatCircle(m_centre, {area.top(), std::remainder(area.left(), 360)}).distanceNm;
    }

    void offer(const RouteElement &element)
    {
        const double distanceNm = geodesy::greatCircle(m_centre, element.position).distanceNm;
        // The rank is compared before the distance, so the kind decides first. A leg takes the
        // rank of AnyType instead of its own.
        const int rank = element.type == RouteElement::Leg ? RouteElement::AnyType : element.type;
        if (distanceNm <= m_radiusNm)
            m_found.emplace(std::pair(rank, distanceNm), element);
    }

    // A leg is offered as its point nearest to the centre. Clamping keeps that point on the leg
    // when the centre lies past an end.
    void offer(const RouteLeg &leg, quint32 index)
    {
        if (leg.isValid())
            offer(
                {RouteElement::Leg, leg.pointAt(std::clamp(leg.locate(m_centre).alongNm, 0.0, leg.lengthNm())), index});
    }

    std::vector<std::shared_ptr<RouteElement>> found(int typeMask) const
    {
        std::vector<std::shared_ptr<RouteElement>> elements;
        for (const auto &[order, element] : m_found) {
            if (element.type & typeMask)
                elements.push_back(std::make_shared<RouteElement>(element));
        }
        return elements;
    }

private:
    QGeoCoordinate m_centre;
    double m_radiusNm;
    // A multimap, as two elements at the same distance, such as marks on one spot, must both be
    // kept.
    std::multimap<std::pair<int, double>, RouteElement> m_found;
};

} // namespace

void RoutesOverlay::show(const Route &route)
{
    // The number is taken before the job starts. If a route is shown (1) and hidden (2) before job
    // 1 finishes, 1 no longer matches and its drawing is dropped.
    const quint64 request = m_shown.with([&](Shown &shown) { return ++shown.requests[route.uid]; });
    m_jobs.run([this, route, request] {
        auto drawing = std::make_shared<RouteDrawing>(std::make_shared<RouteGeometry>(route), RouteRole::Planned);
        m_shown.with([&](Shown &shown) {
            if (shown.requests[route.uid] == request)
                shown.drawings[route.uid] = std::move(drawing);
        });
        update();
    });
}

void RoutesOverlay::hide(const std::wstring &uid)
{
    m_shown.with([&](Shown &shown) {
        // Counted even when nothing is drawn yet, which is what cancels a drawing still in the
        // making.
        ++shown.requests[uid];
        shown.drawings.erase(uid);
    });
    update();
}

void RoutesOverlay::setEdited(std::shared_ptr<const RouteGeometry> geometry)
{
    // Noted now, because the geometry is moved away below.
    const bool isEnd = !geometry;
    if (isEnd)
        m_highlight.set({});
    const bool startsDrawing = m_edited.with([&](Edited &edited) {
        if (isEnd)
            edited.drawing = nullptr;
        edited.geometry = std::move(geometry);
        // True only for the change that finds no job running. A running job picks up later
        // geometries by itself, so there is never more than one.
        return !isEnd && !std::exchange(edited.isDrawing, true);
    });
    if (startsDrawing)
        m_jobs.run([this] { drawEdited(); });
    if (isEnd)
        update();
}

void RoutesOverlay::drawEdited()
{
    std::shared_ptr<const RouteGeometry> drawn;
    for (;;) {
        std::shared_ptr<const RouteGeometry> latest;
        // Looking for newer geometry and clearing the flag must share one lock. Otherwise a change
        // arriving between them would see a job still running, start none, and remain undrawn.
        const bool isDone = m_edited.with([&](Edited &edited) {
            latest = edited.geometry;
            if (latest && latest != drawn)
                return false;
            edited.isDrawing = false;
            return true;
        });
        if (isDone)
            return;
        // Built outside the lock, so edits and picks need not wait for it.
        auto drawing = std::make_shared<RouteDrawing>(latest, RouteRole::Edited);
        // An edit that ended meanwhile stays off the chart; one that goes on shows each drawing as it comes.
        m_edited.with([&](Edited &edited) {
            if (edited.geometry && edited.geometry->route().uid == latest->route().uid)
                edited.drawing = std::move(drawing);
        });
        drawn = latest;
        update();
    }
}

void RoutesOverlay::setMonitored(RouteDrawingPtr drawing)
{
    m_monitored.set(std::move(drawing));
    update();
}

void RoutesOverlay::setActiveWaypoint(size_t index)
{
    // The index is reported at every voyage update; only a real change asks for a repaint.
    if (m_activeWaypoint.exchange(index) != index)
        updateSoon();
}

// Later items cover earlier ones: planned routes, then the monitored one, the edited one and the
// highlight.
void RoutesOverlay::paint(OverlayCanvas &canvas) const
{
    const RouteDrawingPtr monitored = m_monitored.get();
    for (const auto &[uid, drawing] : m_shown.get().drawings) {
        // A planned route identical to the monitored one is left out, so it is not drawn twice.
        // Waypoints are compared, not uids, so a plan altered since the voyage began still shows.
        if (!monitored || monitored->route().waypoints != drawing->route().waypoints)
            drawing->paint(canvas);
    }
    if (monitored)
        monitored->paint(canvas, m_activeWaypoint.load());
    if (const RouteDrawingPtr edited = m_edited.get().drawing)
        edited->paint(canvas);

    if (const QGeoCoordinate highlight = m_highlight.get(); highlight.isValid()) {
        canvas.setPen(Colour::CURSR);
        canvas.setBrush(Colour::CURSR, kHighlightTint);
        canvas.painter.drawEllipse(canvas.toScreen(highlight), canvas.mm(kHighlightRadiusMm),
                                   canvas.mm(kHighlightRadiusMm));
    }
}

bool RoutesOverlay::findElements(int typeMask, const QRectF &area,
                                 std::vector<std::shared_ptr<RouteElement>> &elements) const
{
    // Without an edit the caller's list is left alone; with one it is replaced, even by an empty
    // list.
    const std::shared_ptr<const RouteGeometry> edited = m_edited.get().geometry;
    if (!edited)
        return false;

    ElementSearch search(area);
    const std::vector<Waypoint> &waypoints = edited->route().waypoints;
    for (quint32 i = 0; i < waypoints.size(); ++i) {
        search.offer({RouteElement::Waypoint, waypoints[i].coordinate, i});
        for (const RouteEventMark &mark : waypoints[i].eventMarks)
            search.offer({RouteElement::EventMark, mark.coordinate, i, qint64(mark.id)});
        // Legs are located only on request, as that takes repeated steps. There is one leg fewer
        // than waypoints.
        if ((typeMask & RouteElement::Leg) && i + 1 < waypoints.size())
            search.offer(edited->legs()[i], i);
    }
    elements = search.found(typeMask);
    return !elements.empty();
}

void RoutesOverlay::highlightPoint(const QGeoCoordinate &position)
{
    // Repeating a position causes no repaint. An invalid position clears the highlight, since
    // paint() skips it.
    if (m_highlight.with([&](QGeoCoordinate &highlight) { return std::exchange(highlight, position) != position; }))
        update();
}

bool RoutesOverlay::getNewPointIndex(unsigned &index) const
{
    const std::shared_ptr<const RouteGeometry> edited = m_edited.get().geometry;
    if (edited)
        index = unsigned(edited->route().waypoints.size());
    return edited != nullptr;
}

} // namespace host
