/*
 * Finds the hazards in a zone and cuts them to it. findHazards shares the zone out among the chart
 * cells and passes the features of each cell through a cheap band test and the hazard rules. The
 * cutting waits until Finding::pieces is called: it tries the convex cutter first, where there is
 * one, and falls back on general shape intersection. Each resulting path becomes a HazardObject,
 * which answers for its reported class, priority and name itself and leaves other attributes to
 * the charted feature. Points hold the longitude in x and the latitude in y.
 */
#include "host/engine/safety/HazardSearch.h"

#include "host/engine/chart/ChartObject.h"

#include <array>
#include <cmath>

namespace host {
namespace {

/// The endless band that holds a zone and runs along its longest edge. Zones are long and narrow, so this cheaply rules
/// out most of what lies in their bounding box.
class Band
{
public:
    // Looks for the longest edge and keeps the vector at right angles to it; the zone's points,
    // projected on that vector, give the two limits. An edge of (10, 2) gives (2, -10), on which
    // both its ends have the same offset. Manhattan length may pick an edge that is not quite the
    // longest, which costs only tightness: the band holds the zone in whatever direction it runs.
    explicit Band(const Shape &zone)
    {
        const std::vector<QPolygonF> parts = zone.parts();
        for (const QPolygonF &part : parts) {
            for (int i = 1; i < part.size(); ++i) {
                const QPointF edge = part[i] - part[i - 1];
                if (edge.manhattanLength() > m_across.manhattanLength())
                    m_across = {edge.y(), -edge.x()};
            }
        }
        for (const QPolygonF &part : parts) {
            for (const QPointF &point : part) {
                m_low = std::min(m_low, offsetOf(point) - kRounding);
                m_high = std::max(m_high, offsetOf(point) + kRounding);
            }
        }
    }

    bool meets(const GeoBox &box) const
    {
        // The four corners suffice: if they all lie beyond one side of the band, so does
        // everything in the box.
        return meets(std::array<QPointF, 4>{
            {{box.west, box.south}, {box.west, box.north}, {box.east, box.south}, {box.east, box.north}}});
    }

    bool meets(const Feature &feature) const
    {
        return std::ranges::any_of(feature.parts, [this](const QPolygonF &part) { return meets(part); });
    }

private:
    // Widens the band a little, so that a point on its very edge is not lost to rounding.
    static constexpr double kRounding = 1e-10;

    double offsetOf(QPointF point) const { return QPointF::dotProduct(point, m_across); }

    /// False when the points all lie on one side.
    template <class Points>
    bool meets(const Points &points) const
    {
        // The two conditions may be met by different points, as a line can cross the band without
        // a vertex in it. For a band from 2 to 3, offsets of 0 and 5 pass, while 4 and 5 fail
        // because neither is at most 3.
        return std::ranges::any_of(points, [this](QPointF point) { return offsetOf(point) >= m_low; }) &&
               std::ranges::any_of(points, [this](QPointF point) { return offsetOf(point) <= m_high; });
    }

    QPointF m_across;
    // The limits start the wrong way round so that the first point sets both. A zone without
    // points leaves them so, and then nothing meets the band.
    double m_low = std::numeric_limits<double>::infinity();
    double m_high = -std::numeric_limits<double>::infinity();
};

bool isRing(const QPolygonF &path)
{
    return path.size() > 2 && path.isClosed();
}

/// Cuts an area through its holes, so that each piece can be tested as one ring.
void addWithoutHoles(const Shape &piece, std::vector<QPolygonF> &paths)
{
    const std::vector<QPolygonF> rings = piece.parts();
    if (rings.size() > 1) {
        GeoBox west = piece.bounds().grown(1);
        GeoBox east = west;
        // The two boxes share an edge through the middle of the first hole, which opens that hole
        // on both sides. Further holes are dealt with as the halves are cut again.
        west.east = east.west = GeoBox::around(rings[1]).centre().x();
        const Shape halves[] = {piece.intersection(Shape::box(west)), piece.intersection(Shape::box(east))};
        // Guards the recursion: a half that is empty or as large as the piece would mean that the
        // cut achieved nothing, and the same cut would be tried for ever.
        const auto isSmaller = [&](const Shape &half) { return !half.isEmpty() && half.bounds() != piece.bounds(); };
        if (std::ranges::all_of(halves, isSmaller)) {
            for (const Shape &half : halves) {
                for (const Shape &part : half.members())
                    addWithoutHoles(part, paths);
            }
            return;
        }
    }
    // A piece that still has holes here could not be cut; it keeps its first ring alone, so the
    // holes count as part of the hazard.
    if (!rings.empty())
        paths.push_back(rings.front());
}

/// A closed line would be taken for an area.
void addAsOpenLines(const QPolygonF &line, std::vector<QPolygonF> &paths)
{
    if (!isRing(line)) {
        paths.push_back(line);
        return;
    }
    // Both halves keep the middle point, so no gap opens between them. A closed square of 5 points
    // becomes points 0 to 2 and 2 to 4.
    paths.push_back(line.mid(0, line.size() / 2 + 1));
    paths.push_back(line.mid(line.size() / 2));
}

/// Empty when it takes the general way.
std::vector<QPolygonF> pathsWithin(const Feature &feature, const ConvexZone &zone)
{
    std::vector<QPolygonF> paths;
    // paths is still empty here, so an area that the convex cutter declines comes back empty and
    // pieces() turns to the general way.
    if (feature.primitive == Primitive::Area)
        return zone.cutArea(feature.parts).value_or(paths);
    for (const QPolygonF &line : zone.cutLines(feature.parts))
        addAsOpenLines(line, paths);
    return paths;
}

std::vector<QPolygonF> pathsWithin(const Feature &feature, const Shape &zone)
{
    std::vector<QPolygonF> paths;
    for (const Shape &piece : Shape::of(feature).intersection(zone).members()) {
        if (feature.primitive == Primitive::Area)
            addWithoutHoles(piece, paths);
        else
            addAsOpenLines(piece.parts().front(), paths);
    }
    // Should a malformed feature defeat the cutting, it is reported whole rather than not at all.
    return paths.empty() ? feature.parts : paths;
}

} // namespace

HazardObject::HazardObject(FeatureRef feature, Hazard hazard, QPolygonF path)
    : m_feature(std::move(feature)), m_hazard(hazard), m_path(std::move(path))
{}

bool HazardObject::getClassCode(FeatureClassCodeEnum &code) const
{
    code = m_hazard.reportedClass;
    return true;
}

bool HazardObject::getSourceKind(SourceKind &kind) const
{
    kind = SourceKind::Chart;
    return true;
}

bool HazardObject::getAttributeValue(FeatureAttributeCodeEnum code, QVariant &value) const
{
    // These two codes are worked out from the hazard and the rules; any other is looked up in the
    // chart, and its result is passed on.
    if (code == FeatureAttributeCodeEnum::AlertPriority)
        value = m_hazard.priority;
    else if (code == FeatureAttributeCodeEnum::HazardName)
        value = hazardName(*m_feature);
    else
        return ChartObject(m_feature).getAttributeValue(code, value);
    return true;
}

bool HazardObject::getGeometry(std::vector<QGeoCoordinate> &points) const
{
    points.clear();
    // QGeoCoordinate takes the latitude first. Longitudes may run on past the date line within a
    // path, and remainder brings them back to -180 to 180: 190 becomes -170.
    for (const QPointF &point : m_path)
        points.emplace_back(point.y(), std::remainder(point.x(), 360));
    return true;
}

int HazardObject::getOrderKey() const
{
    return m_feature->listingRank();
}

bool HazardObject::isEqual(const std::shared_ptr<IChartObject> &other) const
{
    // The cast also turns down null and objects of other kinds. The path counts too, because one
    // feature can be cut into several pieces that must stay distinct.
    const auto *found = dynamic_cast<const HazardObject *>(other.get());
    return found && found->m_feature.feature == m_feature.feature && found->m_path == m_path;
}

HazardObjects Finding::pieces() const
{
    std::vector<QPolygonF> paths;
    // A point has nothing to cut, so its parts are used as they are.
    if (feature->primitive == Primitive::Point)
        paths = feature->parts;
    else if (convexZone)
        paths = pathsWithin(*feature, *convexZone);
    if (paths.empty())
        paths = pathsWithin(*feature, zone);

    HazardObjects objects;
    for (QPolygonF &path : paths)
        objects.push_back(std::make_shared<HazardObject>(feature, hazard, std::move(path)));
    return objects;
}

std::vector<Finding> findHazards(const ChartSnapshot &charts, const Shape &zone, const SafetyLimits &limits)
{
    std::vector<Finding> found;
    for (const auto &[cell, share] : charts.shares(zone, charts.cells())) {
        const Band band(share);
        const auto convexShare = ConvexZone::of(share);
        // The tests run from cheap to dear: the bounding box, then the rules, then each point of
        // the feature.
        const auto isSuspect = [&](const Feature &feature) {
            return band.meets(feature.bounds) && hazardOf(feature, limits) && band.meets(feature);
        };
        // Taking the value of hazardOf unchecked relies on featuresTouching returning only what
        // isSuspect accepted, with the same limits.
        for (const Feature *feature : cell->featuresTouching(share, isSuspect))
            found.push_back({{cell, feature}, *hazardOf(*feature, limits), share, convexShare});
    }
    return found;
}

} // namespace host
