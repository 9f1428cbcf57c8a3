#include "host/engine/safety/HazardSearch.h"

#include "host/engine/chart/ChartObject.h"

#include <cmath>

namespace host {
namespace {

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
        west.east = east.west = GeoBox::around(rings[1]).centre().x();
        const Shape halves[] = {piece.intersection(Shape::box(west)), piece.intersection(Shape::box(east))};
        const auto isSmaller = [&](const Shape &half) { return !half.isEmpty() && half.bounds() != piece.bounds(); };
        if (std::ranges::all_of(halves, isSmaller)) {
            for (const Shape &half : halves) {
                for (const Shape &part : half.members())
                    addWithoutHoles(part, paths);
            }
            return;
        }
    }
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
    paths.push_back(line.mid(0, line.size() / 2 + 1));
    paths.push_back(line.mid(line.size() / 2));
}

std::vector<QPolygonF> pathsWithin(const Feature &feature, const Shape &zone)
{
    if (feature.primitive == Primitive::Point)
        return feature.parts;

    // Should a malformed feature defeat the cutting, it is reported whole rather than not at all.
    const Shape whole = Shape::of(feature);
    const Shape inside = whole.intersection(zone);
    std::vector<QPolygonF> paths;
    for (const Shape &piece : (inside.isEmpty() ? whole : inside).members()) {
        if (feature.primitive == Primitive::Area)
            addWithoutHoles(piece, paths);
        else
            addAsOpenLines(piece.parts().front(), paths);
    }
    return paths;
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
    const auto *found = dynamic_cast<const HazardObject *>(other.get());
    return found && found->m_feature.feature == m_feature.feature && found->m_path == m_path;
}

HazardObjects findHazards(const ChartSnapshot &charts, const Shape &zone, const SafetyLimits &limits)
{
    HazardObjects found;
    for (const auto &[cell, share] : charts.shares(zone, charts.cells())) {
        for (const Feature *feature : cell->featuresTouching(share)) {
            const std::optional<Hazard> hazard = hazardOf(*feature, limits);
            if (!hazard)
                continue;
            for (QPolygonF &path : pathsWithin(*feature, share))
                found.push_back(std::make_shared<HazardObject>(FeatureRef{cell, feature}, *hazard, std::move(path)));
        }
    }
    return found;
}

} // namespace host
