#pragma once

#include "host/engine/chart/Shape.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace host {

class BoxTree;
class PreparedShape;

/// Finds the features of one cell by place. Any thread.
class FeatureIndex
{
public:
    /// The features must outlive the index.
    explicit FeatureIndex(const std::vector<Feature> &features);
    ~FeatureIndex();

    std::vector<const Feature *> near(const GeoBox &box) const;
    std::vector<const Feature *> touching(const Shape &shape, const FeatureFilter &wanted = {}) const;

private:
    bool touchesIntricate(const Feature &feature, const Shape &shape) const;

    std::unique_ptr<BoxTree> m_tree;
    /// Features with many vertices, prepared when a query first needs them.
    mutable std::unordered_map<const Feature *, std::unique_ptr<PreparedShape>> m_prepared;
    mutable std::mutex m_preparedMutex;
};

} // namespace host
