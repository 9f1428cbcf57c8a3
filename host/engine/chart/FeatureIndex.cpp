/*
 * Finds the features of a cell that meet a box or a shape, in two stages. BoxTree first narrows
 * the features down by their bounding boxes, which is all that near does. touching then tests the
 * candidates exactly with GEOS, which is fast when one side is prepared. For a feature with few
 * vertices that side is the query's shape, prepared anew for each call; for an intricate one it is
 * the feature, prepared once, kept in the index and guarded by a mutex.
 */
#include "host/engine/chart/FeatureIndex.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>

namespace host {

/// A shape with GEOS's index over its segments, which is built on use: one thread at a time.
class PreparedShape
{
public:
    explicit PreparedShape(Shape shape)
        : m_shape(std::move(shape)),
          m_prepared(m_shape.isEmpty() ? nullptr : GEOSPrepare_r(geosContext(), m_shape.geometry()))
    {}
    ~PreparedShape() { GEOSPreparedGeom_destroy_r(geosDisposalContext(), m_prepared); }
    Q_DISABLE_COPY(PreparedShape)

    /// A test that GEOS cannot decide counts as a hit: a danger must not be missed.
    bool intersects(const Shape &other) const
    {
        // GEOS returns 0 for no, 1 for yes and 2 after an exception, hence the comparison with 0
        // rather than 1. An empty shape has nothing prepared and meets nothing.
        return m_prepared && other.geometry() &&
               GEOSPreparedIntersects_r(geosContext(), m_prepared, other.geometry()) != 0;
    }

private:
    // Must be declared before m_prepared, which is built from its geometry and goes on referring
    // to it.
    Shape m_shape;
    const GEOSPreparedGeometry *m_prepared;
};

namespace {

// A feature with more vertices than this, over all its parts, is worth preparing itself.
constexpr int kIntricateVertices = 24;

bool isIntricate(const Feature &feature)
{
    int vertices = 0;
    for (const QPolygonF &part : feature.parts)
        vertices += part.size();
    return vertices > kIntricateVertices;
}

} // namespace

/// The features' boxes packed into a tree once, slab by slab across the cell and then up the cell, so that a query
/// reads only the nodes that meet its box.
class BoxTree
{
public:
    explicit BoxTree(const std::vector<Feature> &features)
    {
        // Features without a geometry get no leaf, so no query by place returns them.
        for (const Feature &feature : features) {
            if (feature.primitive != Primitive::None && !feature.bounds.isEmpty())
                m_leaves.push_back({feature.bounds, &feature});
        }
        pack(m_leaves);
        std::vector<Node> level = parentsOf(m_leaves);
        // Each level must be packed before its parents are made, because a parent refers to its
        // children by their position. Sorting a level does not harm the one below, as each node
        // carries its own range along. 250 leaves give levels of 25, 3 and 1 nodes; without leaves
        // there is a single empty level.
        while (true) {
            m_levels.push_back(std::move(level));
            if (m_levels.back().size() <= 1)
                break;
            pack(m_levels.back());
            level = parentsOf(m_levels.back());
        }
    }

    void collect(const GeoBox &box, std::vector<const Feature *> &found) const
    {
        if (m_leaves.empty())
            return;
        collect(box, int(m_levels.size()) - 1, 0, int(m_levels.back().size()), found);
    }

private:
    static constexpr int kNodeCapacity = 10;

    struct Leaf {
        GeoBox box;
        const Feature *feature;
    };
    struct Node {
        GeoBox box;
        int first = 0; ///< of its children, in the level below
        int count = 0;
    };

    /// Sorts the entries into slabs by the middle of their boxes west to east, and each slab south to north.
    template <class Entry>
    static void pack(std::vector<Entry> &entries)
    {
        const auto middle = [](const Entry &entry, bool isEasting) {
            // The sum is twice the middle, which sorts the same.
            return isEasting ? entry.box.west + entry.box.east : entry.box.south + entry.box.north;
        };
        std::ranges::sort(entries, {}, [&](const Entry &entry) { return middle(entry, true); });
        const auto nodes = (entries.size() + kNodeCapacity - 1) / kNodeCapacity;
        // For 250 entries there are 25 nodes, so a slab holds 5 * 10 = 50 entries and there are 5
        // slabs. The length is a multiple of the node capacity so that no node straddles two
        // slabs, which would make its box needlessly large.
        const auto slabLength = size_t(std::ceil(std::sqrt(double(nodes)))) * kNodeCapacity;
        for (size_t first = 0; first < entries.size(); first += slabLength) {
            const auto end = entries.begin() + qsizetype(std::min(entries.size(), first + slabLength));
            std::sort(entries.begin() + qsizetype(first), end,
                      [&](const Entry &a, const Entry &b) { return middle(a, false) < middle(b, false); });
        }
    }

    template <class Entry>
    static std::vector<Node> parentsOf(const std::vector<Entry> &children)
    {
        std::vector<Node> parents;
        for (int first = 0; first < int(children.size()); first += kNodeCapacity) {
            // The last node takes what remains: 25 children give nodes of 10, 10 and 5.
            Node &node = parents.emplace_back(Node{{}, first, std::min(kNodeCapacity, int(children.size()) - first)});
            for (int child = first; child < first + node.count; ++child)
                node.box.add(children[child].box);
        }
        return parents;
    }

    void collect(const GeoBox &box, int level, int first, int count, std::vector<const Feature *> &found) const
    {
        for (int index = first; index < first + count; ++index) {
            const Node &node = m_levels[level][index];
            if (!node.box.intersects(box))
                continue;
            // Only the nodes of level 0 have leaves as children; above it, first and count point
            // into the level below.
            if (level > 0) {
                collect(box, level - 1, node.first, node.count, found);
                continue;
            }
            for (int leaf = node.first; leaf < node.first + node.count; ++leaf) {
                // The node's box encloses all its leaves, so it can meet the query where a single
                // leaf does not.
                if (m_leaves[leaf].box.intersects(box))
                    found.push_back(m_leaves[leaf].feature);
            }
        }
    }

    std::vector<Leaf> m_leaves;
    std::vector<std::vector<Node>> m_levels; ///< from the nodes over the leaves up to the root
};

FeatureIndex::FeatureIndex(const std::vector<Feature> &features) : m_tree(std::make_unique<BoxTree>(features)) {}

// Defined here because the unique_ptr members need the complete BoxTree and PreparedShape to
// delete them.
FeatureIndex::~FeatureIndex() = default;

std::vector<const Feature *> FeatureIndex::near(const GeoBox &box) const
{
    std::vector<const Feature *> found;
    if (box.isEmpty())
        return found;
    m_tree->collect(box, found);
    // The tree yields features in packing order. Sorting by address restores their order in the
    // cell, as they all lie in one vector.
    std::ranges::sort(found);
    return found;
}

std::vector<const Feature *> FeatureIndex::touching(const Shape &shape, const FeatureFilter &wanted) const
{
    const PreparedShape prepared(shape);
    std::vector<const Feature *> found = near(shape.bounds());
    std::erase_if(found, [&](const Feature *feature) {
        // The filter runs first, so that a feature it rejects costs no geometry test.
        if (wanted && !wanted(*feature))
            return true;
        return !(isIntricate(*feature) ? touchesIntricate(*feature, shape) : prepared.intersects(Shape::of(*feature)));
    });
    return found;
}

bool FeatureIndex::touchesIntricate(const Feature &feature, const Shape &shape) const
{
    // The lock covers the test as well as the map, because GEOS may still build its index during
    // the test. Queries on intricate features of the same cell therefore wait for each other.
    const std::lock_guard lock(m_preparedMutex);
    std::unique_ptr<PreparedShape> &prepared = m_prepared[&feature];
    if (!prepared)
        prepared = std::make_unique<PreparedShape>(Shape::of(feature));
    return prepared->intersects(shape);
}

} // namespace host
