/*
 * Checks the scene's projection, transforms and limits, and the engine's geodesy, against known
 * figures and against each other. No window is needed: the tests use the scene's 1000 by 800 pixel
 * view directly. Points travel as x, y pairs, which for geographic places means longitude first,
 * while QGeoCoordinate takes latitude first.
 */
#include "SceneFixture.h"

namespace {

using View = test::SceneFixture;

// Runs the point through the chain in place: the same pair is input and output, so each step works
// on the result of the one before. A refused step fails the test but does not stop the chain.
QPointF through(const ISDKScene &scene, QPointF point, std::initializer_list<Transform> chain)
{
    double pair[2] = {point.x(), point.y()};
    for (const Transform kind : chain)
        EXPECT_TRUE(scene.transform(kind, pair, pair));
    return {pair[0], pair[1]};
}

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "it is " << arg.x() << ", " << arg.y();
    // The Manhattan length adds the errors of both axes, so the tolerance bounds their sum.
    return (arg - expected).manhattanLength() < tolerance;
}

TEST_F(View, ProjectsAsWorldMercatorDoes)
{
    // EPSG:3395
    EXPECT_THAT(through(*scene, {10, 45}, {Transform::GeoToWorld}), IsNear(QPointF(1113194.908, 5591295.919), 0.01));
    EXPECT_THAT(through(*scene, {0, -8362698.549}, {Transform::WorldToGeo}), IsNear(QPointF(0, -60), 1e-7));

    // At 1:100,000 and four pixels a millimetre a mile is 74 pixels on the equator, and about twice that at 60°.
    scene->setScale(100000);
    double pixels = 0;
    ASSERT_TRUE(scene->getPixelsPerNm(pixels));
    EXPECT_NEAR(pixels, 74.08, 0.01);
    scene->setCenter({60, 0});
    ASSERT_TRUE(scene->getPixelsPerNm(pixels));
    // On a sphere the factor at 60° would be 1 / cos 60° = 2, giving 148.16; the ellipsoid's
    // flattening makes it about 1.995.
    EXPECT_NEAR(pixels, 147.8, 0.1);
}

TEST_F(View, TransformsAgreeAndZoomKeepsItsPointEverywhere)
{
    const struct {
        QGeoCoordinate centre;
        double scale;
        double heading;
    } views[] = {{{32.7, -117.2}, 12000, 0}, {{-41, 179.999}, 50000, 135}, {{88, -180}, 3e6, 270}, {{0, 0}, 500, 359}};

    using enum Transform;
    const QPointF pixel(870, 95);
    for (const auto &[centre, scale, heading] : views) {
        SCOPED_TRACE(qPrintable(centre.toString()));
        ASSERT_TRUE(scene->setCenter(centre) && scene->setScale(scale) && scene->setRotation(-heading));
        EXPECT_EQ(scene->getRotation(), -heading);

        const QPointF place = through(*scene, pixel, {ItemToGeo});
        EXPECT_LE(std::abs(place.x()), 180);
        EXPECT_THAT(through(*scene, pixel, {ItemToWorld, WorldToGeo}), IsNear(place, 1e-9));
        EXPECT_THAT(through(*scene, place, {GeoToWorld, WorldToItem}), IsNear(pixel, 1e-3));
        // Item pixels count from the top left with y down, view pixels from the centre with y up:
        // (870 - 500, 400 - 95) = (370, 305).
        EXPECT_THAT(through(*scene, place, {GeoToView}), IsNear(QPointF(370, 305), 1e-3));
        EXPECT_THAT(through(*scene, {370, 305}, {ViewToGeo, GeoToItem}), IsNear(pixel, 1e-3));

        const QPointF above = through(*scene, {0, 10}, {ViewToGeo});
        // A point straight above the centre must lie in the direction of the heading. The
        // remainder folds the difference into -180 to 180, so 359.9 and 0 count as close.
        EXPECT_NEAR(std::remainder(centre.azimuthTo({above.y(), above.x()}) - heading, 360), 0, 0.3);

        ASSERT_TRUE(scene->zoom(2, pixel));
        EXPECT_EQ(scene->viewport().scale, scale / 2);
        EXPECT_THAT(through(*scene, place, {GeoToItem}), IsNear(pixel, 1e-3));
    }
}

TEST_F(View, RefusesNonsenseAndClampsTheScale)
{
    const host::Viewport before = scene->viewport();
    for (const double scale : {0.0, -5.0, qQNaN(), qInf()})
        EXPECT_FALSE(scene->setScale(scale) || scene->zoom(scale, {1, 1})) << scale;
    EXPECT_FALSE(scene->setCenter({}));
    EXPECT_FALSE(scene->setRotation(qQNaN()));
    double pair[2] = {0, qQNaN()};
    EXPECT_FALSE(scene->transform(Transform::GeoToItem, pair, pair));
    EXPECT_TRUE(scene->viewport() == before);

    // At the limit a further zoom must not drag the chart towards the pointer.
    scene->setScale(1);
    scene->zoom(1.1, {0, 0});
    EXPECT_EQ(scene->viewport().scale, host::Scene::kLargestScale);
    EXPECT_THAT(scene->viewport().centre, IsNear(before.centre, 1e-12));
}

TEST_F(View, GeodesyAnswersInMilesAndRefusesWhatIsNotOnTheGlobe)
{
    // Vincenty's line from Flinders Peak to Buninyong: 54972.271 m, 306°52'05.37", and 127°10'25.07" back.
    double distance = -1, azimuth = -1, reverse = -1;
    ASSERT_TRUE(engine.calculateGreatCircleDistance(-37.95103342, 144.42486789, -37.65282114, 143.92649553, distance,
                                                    azimuth, reverse));
    EXPECT_NEAR(distance * 1852, 54972.271, 0.01);
    EXPECT_NEAR(azimuth, 306.868158, 1e-4);
    EXPECT_NEAR(reverse, 127.173631, 1e-4);

    double latitude = 0, longitude = 0;
    // At 60° north a degree of longitude is about 55.8 km, so this eastward leg from 179.5 crosses
    // the antimeridian and must come out as -179.5.
    ASSERT_TRUE(engine.calculateRhumbLinePoint(60, 179.5, 90, 55800.0 / 1852, latitude, longitude));
    EXPECT_NEAR(latitude, 60, 1e-9);
    EXPECT_NEAR(longitude, -179.5, 1e-5);

    EXPECT_FALSE(engine.calculateRhumbLineDistance(qQNaN(), 0, 1, 1, distance, azimuth, reverse));
    EXPECT_FALSE(engine.calculateGreatCircleDistance(91, 0, 1, 1, distance, azimuth, reverse));
    // The pole is only 60 miles from 89° north, so 500 miles on course 10 would run past it.
    EXPECT_FALSE(engine.calculateRhumbLinePoint(89, 0, 10, 500, latitude, longitude));
    // The refused calls must leave the caller's results as they were.
    EXPECT_NEAR(azimuth, 306.868158, 1e-4);
}

} // namespace
