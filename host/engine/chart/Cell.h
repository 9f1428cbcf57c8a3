#pragma once

#include "host/engine/chart/CellInfo.h"

#include <memory>

namespace host {

class FeatureIndex;
class Shape;

/// A chart cell with its updates applied. Immutable and shared by pointer; any thread may query it.
class Cell
{
public:
    /// `recordCount` is the number of feature records, of which one may hold many soundings.
    Cell(CellInfo info, std::vector<Feature> features, int recordCount);
    ~Cell();

    const CellInfo &info() const { return m_info; }
    const std::vector<Feature> &features() const { return m_features; }
    int recordCount() const { return m_recordCount; }
    /// An estimate of the memory held.
    size_t sizeInBytes() const { return m_sizeInBytes; }

    /// The features whose bounds meet the box, in the cell's order.
    std::vector<const Feature *> featuresNear(const GeoBox &box) const;
    /// The features whose geometry meets the shape, in the cell's order. `wanted` spares the others that test.
    std::vector<const Feature *> featuresTouching(const Shape &shape, const FeatureFilter &wanted = {}) const;
    std::vector<const Feature *> featuresAt(QPointF lonLat) const;

private:
    CellInfo m_info;
    std::vector<Feature> m_features;
    int m_recordCount;
    size_t m_sizeInBytes;
    std::unique_ptr<FeatureIndex> m_index;
};

using CellPtr = std::shared_ptr<const Cell>;

/// A feature together with the cell that keeps it alive.
struct FeatureRef {
    CellPtr cell;
    const Feature *feature = nullptr;

    const Feature *operator->() const { return feature; }
    const Feature &operator*() const { return *feature; }
    std::vector<FeatureRef> slaves() const;
};

} // namespace host
