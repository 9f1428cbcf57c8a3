#include "host/engine/chart/FeatureIndex.h"

#include <geos_c.h>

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
        return m_prepared && other.geometry() &&
               GEOSPreparedIntersects_r(geosContext(), m_prepared, other.geometry()) != 0;
    }

private:
    Shape m_shape;
    const GEOSPreparedGeometry *m_prepared;
};

namespace {

constexpr size_t kTreeNodeCapacity = 10;
constexpr int kIntricateVertices = 24;

/// The tree takes its boxes as geometries, and copies their envelopes: made straight away, as a cell has many.
class BoxGeometry
{
public:
    explicit BoxGeometry(const GeoBox &box)
        : m_geometry(GEOSGeom_createRectangle_r(geosContext(), box.west, box.south, box.east, box.north))
    {}
    ~BoxGeometry() { GEOSGeom_destroy_r(geosContext(), m_geometry); }
    Q_DISABLE_COPY(BoxGeometry)

    GEOSGeometry *geometry() const { return m_geometry; }

private:
    GEOSGeometry *m_geometry;
};

bool isIntricate(const Feature &feature)
{
    int vertices = 0;
    for (const QPolygonF &part : feature.parts)
        vertices += part.size();
    return vertices > kIntricateVertices;
}

} // namespace

FeatureIndex::FeatureIndex(const std::vector<Feature> &features)
    : m_tree(GEOSSTRtree_create_r(geosContext(), kTreeNodeCapacity))
{
    for (const Feature &feature : features) {
        if (feature.primitive != Primitive::None)
            GEOSSTRtree_insert_r(geosContext(), m_tree, BoxGeometry(feature.bounds).geometry(),
                                 const_cast<Feature *>(&feature));
    }
    near(GeoBox{0, 0, 0, 0}); // The first query builds the tree; later ones only read it.
}

FeatureIndex::~FeatureIndex()
{
    GEOSSTRtree_destroy_r(geosDisposalContext(), m_tree);
}

std::vector<const Feature *> FeatureIndex::near(const GeoBox &box) const
{
    using Features = std::vector<const Feature *>;
    Features found;
    if (box.isEmpty())
        return found;

    const auto collect = [](void *item, void *list) {
        static_cast<Features *>(list)->push_back(static_cast<const Feature *>(item));
    };
    GEOSSTRtree_query_r(geosContext(), m_tree, BoxGeometry(box).geometry(), collect, &found);
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<const Feature *> FeatureIndex::touching(const Shape &shape, const FeatureFilter &wanted) const
{
    const PreparedShape prepared(shape);
    std::vector<const Feature *> found = near(shape.bounds());
    std::erase_if(found, [&](const Feature *feature) {
        if (wanted && !wanted(*feature))
            return true;
        return !(isIntricate(*feature) ? touchesIntricate(*feature, shape) : prepared.intersects(Shape::of(*feature)));
    });
    return found;
}

bool FeatureIndex::touchesIntricate(const Feature &feature, const Shape &shape) const
{
    const std::lock_guard lock(m_preparedMutex);
    std::unique_ptr<PreparedShape> &prepared = m_prepared[&feature];
    if (!prepared)
        prepared = std::make_unique<PreparedShape>(Shape::of(feature));
    return prepared->intersects(shape);
}

} // namespace host
