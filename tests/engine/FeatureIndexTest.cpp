/*
 * Holds two fast lookups against slower ones that are plain to follow: the index's box query
 * against a scan of all features, and the ring test for many points against the same test asked
 * point by point. The generators have fixed seeds, so a failure comes back at the next run. Grid
 * coordinates are mixed in because evenly spread random numbers would hardly ever give boxes that
 * only touch.
 */
#include "host/engine/chart/FeatureIndex.h"

#include <gtest/gtest.h>

#include <random>

using namespace host;

namespace {

/// Points, lines and areas of every size, some on a grid so that their boxes share edges and corners, and some of none.
std::vector<Feature> scatteredFeatures(int count, std::mt19937 &random)
{
    std::uniform_real_distribution<double> place(-1, 1), extent(0, 0.05);
    std::uniform_int_distribution<int> grid(-20, 20), kind(0, 3);
    std::vector<Feature> features(count);
    for (Feature &feature : features) {
        const bool isOnGrid = kind(random) == 0;
        const QPointF corner =
            isOnGrid ? QPointF(grid(random) / 20.0, grid(random) / 20.0) : QPointF(place(random), place(random));
        // A box on the grid is as large as the grid's step of 1 / 20, so neighbours touch: corner
        // 3 gives a box from 0.15 to 0.2, where corner 4 begins.
        const QSizeF size = isOnGrid ? QSizeF(0.05, 0.05) : QSizeF(extent(random), extent(random));
        // Drawn afresh, so that the kind of geometry does not depend on being on the grid.
        switch (kind(random)) {
        case 0:
            // No geometry, as where an update took away all that a feature had: near no place at all.
            feature.primitive = isOnGrid ? Primitive::Point : Primitive::None;
            break;
        case 1:
            feature.primitive = Primitive::Point;
            feature.parts = {QPolygonF(QVector<QPointF>{corner})};
            break;
        case 2:
            feature.primitive = Primitive::Line;
            feature.parts = {QPolygonF(QVector<QPointF>{corner, corner + QPointF(size.width(), size.height())})};
            break;
        default: feature.primitive = Primitive::Area; feature.parts = {QPolygonF(QRectF(corner, size))};
        }
        // A feature without parts keeps the bounds it was made with. Some of these are points,
        // which a check for None does not catch.
        for (const QPolygonF &part : feature.parts)
            feature.bounds.add(GeoBox::around(part));
    }
    return features;
}

// The pointers lead into `features` in its own order, so comparing with them checks the index's
// order and identity, not just equal contents.
std::vector<const Feature *> bruteForceNear(const std::vector<Feature> &features, const GeoBox &box)
{
    std::vector<const Feature *> found;
    for (const Feature &feature : features) {
        if (feature.primitive != Primitive::None && feature.bounds.intersects(box))
            found.push_back(&feature);
    }
    return found;
}

} // namespace

TEST(FeatureIndex, FindsTheFeaturesWhoseBoxesMeetTheBoxInTheCellsOrder)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-1.2, 1.2), extent(0, 0.6);
    std::uniform_int_distribution<int> grid(-20, 20);
    for (const int count : {0, 1, 9, 10, 11, 101, 5000}) {
        const std::vector<Feature> features = scatteredFeatures(count, random);
        const FeatureIndex index(features);
        for (int query = 0; query < 300; ++query) {
            GeoBox box;
            if (query % 3 == 0) {
                // On the grid, meeting boxes only at their edges or corners.
                const QPointF corner(grid(random) / 20.0, grid(random) / 20.0);
                // Even queries are a single point, odd ones a level line as long as the grid's
                // step: query 6 has no width, query 3 is 0.05 wide.
                box = {corner.x(), corner.y(), corner.x() + (query % 2) * 0.05, corner.y()};
            } else {
                // Reaches past the features' corners, which end at 1, so that boxes may also miss
                // them all.
                const QPointF corner(place(random), place(random));
                box = {corner.x(), corner.y(), corner.x() + extent(random), corner.y() + extent(random)};
            }
            ASSERT_EQ(index.near(box), bruteForceNear(features, box)) << count << " features, query " << query;
        }
        EXPECT_TRUE(index.near(GeoBox()).empty());
    }
}

TEST(Rings, TellForManyPointsAtOnceWhetherTheyEncloseAny)
{
    // A concave ring with a hole, and points on its vertices and edges as well as inside and out.
    const Rings rings{QPolygonF(QVector<QPointF>{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}, {0, 0}}),
                      QPolygonF(QVector<QPointF>{{1, 0.5}, {3, 0.5}, {3, 0.8}, {1, 0.8}, {1, 0.5}})};
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(-0.5, 4.5);
    std::uniform_int_distribution<int> half(-1, 9);
    for (int trial = 0; trial < 2000; ++trial) {
        // Trial 4 takes four points, two of them on the half grid that meets vertices and edges;
        // trial 5 takes none, for which any_of gives false.
        QPolygonF points;
        for (int i = trial % 5; i > 0; --i)
            points << (i % 2 ? QPointF(place(random), place(random)) : QPointF(half(random) / 2.0, half(random) / 2.0));
        const bool expected = std::ranges::any_of(points, [&](QPointF point) { return ringsEnclose(rings, point); });
        ASSERT_EQ(ringsEncloseAny(rings, points), expected) << trial;
    }
}
