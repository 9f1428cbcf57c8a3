/*
 * Checks how coordinates become text and are read back, how angles are normalized, and which
 * mounted media are offered. The tests are independent of each other, and the media test points
 * the search at a temporary folder through a scoped environment variable.
 */
#include "core/ecsUtils.h"

#include "platform/support/SystemPaths.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <cmath>

using namespace ecsUtils;

TEST(Coordinates, AreWrittenInDegreesAndMinutes)
{
    // A value a hair beyond the pole is held at 89°59.999', while 91 degrees, NaN and infinity
    // give "N/D". A tiny negative value still keeps its S.
    const std::pair<double, const char *> latitudes[] = {
        {59.5, "59°30.000'N"},
        {-5.25, "05°15.000'S"},
        {12.345678, "12°20.740'N"},
        {0, "00°00.000'N"},
        {-0.000001, "00°00.001'S"},
        {0.16666, "00°10.000'N"},
        {90.000001, "89°59.999'N"},
        {-90, "89°59.999'S"},
        {91, "N/D"},
        {NAN, "N/D"},
        {INFINITY, "N/D"},
    };
    for (const auto &[degrees, text] : latitudes)
        EXPECT_EQ(latToStr(degrees), QString(text)) << degrees;

    const std::pair<double, const char *> longitudes[] = {
        {30.5, "030°30.000'E"}, {-120.25, "120°15.000'W"}, {5, "005°00.000'E"}, {-180, "179°59.999'W"}, {181, "N/D"}};
    for (const auto &[degrees, text] : longitudes)
        EXPECT_EQ(lonToStr(degrees), QString(text)) << degrees;
}

TEST(Coordinates, AreReadBack)
{
    // Text that cannot be read gives 0, just like a true zero, and 95 degrees south is held at the
    // pole.
    const std::pair<const char *, double> latitudes[] = {
        {"59°30.000'N", 59.5}, {"05°15.000'S", -5.25}, {"95°00.000'S", -90}, {"N/D", 0}, {"", 0}, {"59°x'N", 0}};
    for (const auto &[text, degrees] : latitudes)
        EXPECT_DOUBLE_EQ(strToLat(text), degrees) << text;
    // 59.999 minutes are 0.999983 degrees, and W makes the sum negative.
    EXPECT_NEAR(strToLon("179°59.999'W"), -179.999983, 1e-6);
    EXPECT_EQ(degreesToGeoInt(-0.0000001), 0);
    EXPECT_EQ(geoIntToDegrees(degreesToGeoInt(59.5)), 59.5);
}

TEST(Angles, MoveByOneTurnAtTheMost)
{
    // One turn is added or taken at most, so 720 comes out as 360 and not as 0.
    for (const auto &[angle, normal] : {std::pair{360, 0}, {-10, 350}, {720, 360}, {0, 0}})
        EXPECT_EQ(normalizeAngle(angle), normal);
    for (const auto &[angle, normal] : {std::pair{180, 180}, {-180, -180}, {190, -170}, {-190, 170}})
        EXPECT_EQ(normalizeAngle180(angle), normal);
}

TEST(Media, LeaveOutOnlyThoseWithBothMarkerFiles)
{
    const QTemporaryDir root;
    const test::ScopedVariable media(support::kMediaRootVariable, root.path());
    // The markers count wherever they lie below a medium: "card" has both, in different folders,
    // and is left out. "stick" has the same one twice, which does not make a pair.
    test::writeFile(root.filePath("card/a/DRAVEL_IO.CRD"), "");
    test::writeFile(root.filePath("card/b/c/TESSALY_IO.CRD"), "");
    test::writeFile(root.filePath("stick/DRAVEL_IO.CRD"), "");
    test::writeFile(root.filePath("stick/copy/DRAVEL_IO.CRD"), "");

    EXPECT_EQ(getAvaliableFlashes(), QStringList{root.filePath("stick")});
}
