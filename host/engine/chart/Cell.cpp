/*
 * Holds a cell's features and answers spatial queries by handing them to an index built once in
 * the constructor. The pointers returned lead into the cell's own list, so they are valid only
 * while the cell lives; FeatureRef pairs the two for that reason.
 */
#include "host/engine/chart/Cell.h"

#include "host/engine/chart/FeatureIndex.h"

namespace host {

namespace {

// With 8-byte coordinates a vertex counts 48 bytes, so a part of 100 points adds 4800 and two
// attributes add 128.
size_t estimateBytes(const std::vector<Feature> &features)
{
    constexpr size_t kBytesPerAttribute = 64;
    constexpr size_t kBytesPerFeature = sizeof(Feature) + 192; // with its index entry and allocations
    constexpr size_t kBytesPerVertex = 3 * sizeof(QPointF);    // queries may prepare a copy

    size_t bytes = 0;
    for (const Feature &feature : features) {
        bytes += kBytesPerFeature + feature.attributes.size() * kBytesPerAttribute;
        for (const QPolygonF &part : feature.parts)
            bytes += part.size() * kBytesPerVertex;
    }
    return bytes;
}

} // namespace

// The estimate and the index use m_features, not the parameter, which has been moved from by then.
// This relies on the order in which the members are declared.
Cell::Cell(CellInfo info, std::vector<Feature> features, int recordCount)
    : m_info(std::move(info)),
      m_features(std::move(features)),
      m_recordCount(recordCount),
      m_sizeInBytes(estimateBytes(m_features)),
      m_index(std::make_unique<FeatureIndex>(m_features))
{}

Cell::~Cell() = default;

std::vector<const Feature *> Cell::featuresNear(const GeoBox &box) const
{
    return m_index->near(box);
}

std::vector<const Feature *> Cell::featuresTouching(const Shape &shape, const FeatureFilter &wanted) const
{
    return m_index->touching(shape, wanted);
}

std::vector<const Feature *> Cell::featuresAt(QPointF lonLat) const
{
    return m_index->touching(Shape::point(lonLat));
}

std::vector<FeatureRef> FeatureRef::slaves() const
{
    std::vector<FeatureRef> result;
    // The indices count within the same cell, so each result shares ownership of it.
    for (const int index : feature->slaves)
        result.push_back({cell, &cell->features()[index]});
    return result;
}

} // namespace host
