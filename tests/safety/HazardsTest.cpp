/*
 * Checks the ground check's geometry by calling its functions directly on made-up objects, without
 * the application. The tests follow the path a find takes: an object's points are held against a
 * polygon, finds inside it are sorted into one kind of alert, objects in a sector become bars
 * measured from the bow, and a bar becomes a rectangle of pixels. Points are written latitude
 * first, and most checks are tables of small cases whose expected values can be worked out by
 * hand.
 */
#include "safety/GroundCheckWidgetPainter.h"
#include "safety/grounding/CheckRun.h"
#include "safety/grounding/GeoPolygon.h"
#include "support/MadeUpObject.h"

#include <gtest/gtest.h>

using namespace qorvanta::ecs;
using enum FeatureClassCodeEnum;
using Attribute = FeatureAttributeCodeEnum;
using Points = GeoPolygon::Points;

namespace {

// One degree on each side. The first point is repeated at the end, which is how a point list marks
// itself as a closed ring.
const GeoPolygon kSquare({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});

} // namespace

TEST(Hazards, ObjectsMeetTheRectangleByTheirTrueShape)
{
    // The points alone decide between line and area. The open line around the square passes
    // outside it and misses, while the same four points with the first one repeated enclose the
    // square and meet it. A closed list without any area still counts through its crossing line.
    // The area with a hole is a single list: the outer ring, a seam from (-2, -2) to (-1, -1), the
    // inner ring and the seam back.
    const struct {
        const char *what;
        Points points;
        bool meets;
    } cases[] = {
        {"point on the edge", {{1, 0.5}}, true},
        {"point outside", {{1.001, 0.5}}, false},
        {"east-west line across", {{0.5, -1}, {0.5, 2}}, true},
        {"west-east line of three points", {{0.5, 2}, {0.5, 0.6}, {0.5, -1}}, true},
        {"north-south line across", {{-1, 0.5}, {2, 0.5}}, true},
        {"east-west line wholly inside", {{0.5, 0.2}, {0.5, 0.4}}, true},
        {"line that curves around", {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}, false},
        {"the same, closed", {{-1, -1}, {2, -1}, {2, 2}, {-1, 2}, {-1, -1}}, true},
        {"line there and back", {{0.5, -1}, {0.6, 2}, {0.5, -1}}, true},
        {"area smaller than the grid", {{0.5, 0.5}, {0.5, 0.5 + 1e-8}, {0.5 + 1e-8, 0.5}, {0.5, 0.5}}, true},
        {"area with the rectangle in its hole",
         {{-2, -2}, {3, -2}, {3, 3}, {-2, 3}, {-2, -2}, {-1, -1}, {2, -1}, {2, 2}, {-1, 2}, {-1, -1}, {-2, -2}},
         false},
        {"nothing", {}, false},
    };
    for (const auto &object : cases)
        EXPECT_EQ(kSquare.meets(object.points), object.meets) << object.what;

    // This strip is 0.2 degrees wide across the 180th meridian. Read the long way round it would
    // be 359.8 degrees wide and would wrongly take in longitudes 0 and 179.5.
    const GeoPolygon acrossDateLine({{0, 179.9}, {1, 179.9}, {1, -179.9}, {0, -179.9}});
    EXPECT_TRUE(acrossDateLine.meets({{0.5, -179.95}}));
    EXPECT_TRUE(acrossDateLine.meets({{-1, -179.95}, {2, -179.95}}));
    EXPECT_FALSE(acrossDateLine.meets({{0.5, 179.5}}));
    EXPECT_FALSE(acrossDateLine.meets({{0.5, 0}}));
}

TEST(Hazards, EachFindRaisesAtMostOneKindOfAlert)
{
    enum Alert { None, Contour, Special, Hazard };
    // Class and attributes decide together: OBSTRN is a hazard with CATOBS 4, but raises nothing
    // with 5 or with no attribute.
    const struct {
        FeatureClassCodeEnum code;
        std::map<Attribute, QVariant> attributes;
        Alert alert;
    } cases[] = {
        {DEPARE, {}, Contour},
        {RESARE, {}, Special},
        {BOYLAT, {}, Hazard},
        {NavigationalDanger, {}, Hazard},
        {OBSTRN, {{Attribute::CATOBS, 4}}, Hazard},
        {OBSTRN, {{Attribute::CATOBS, 5}}, None},
        {OBSTRN, {}, None},
        {MORFAC, {{Attribute::CATMOR, 7}}, Hazard},
        {CANALS, {{Attribute::CATREA, 28}}, Special},
        {CANALS, {{Attribute::RESTRN, QVariantList{1, 4}}}, Special},
        {LIGHTS, {}, None},
    };
    for (const auto &find : cases) {
        SCOPED_TRACE(int(find.code));
        // The wreck at (2, 2) lies outside the square, so it must neither be counted nor raise an
        // alert. A find that raises none, such as LIGHTS, is still listed in zoneObjects.
        const HazardReport report = processAlertHazards(
            kSquare, {std::make_shared<test::MadeUpObject>(find.code, Points{{0.5, 0.5}}, find.attributes),
                      std::make_shared<test::MadeUpObject>(WRECKS, Points{{2, 2}})});
        EXPECT_EQ(report.zoneObjects.size(), 1u);
        EXPECT_EQ(report.crossesSafetyContour, find.alert == Contour);
        EXPECT_EQ(report.entersSpecialArea, find.alert == Special);
        // The comparison turns into 1 or 0, so a hazard must be listed exactly once.
        EXPECT_EQ(report.hazardObjects.size(), find.alert == Hazard);
    }
}

TEST(Hazards, BarsStandAtTheirBearingsFromTheBow)
{
    const QGeoCoordinate ship(10, 10);
    const auto at = [&](double bearing, double metres) { return ship.atDistanceAndAzimuth(metres, bearing); };
    // A fan 2000 m deep from 335 to 15 degrees, which is 20 degrees to each side of the heading
    // 355.
    const GeoPolygon sector({ship, at(335, 2000), at(355, 2000), at(15, 2000), ship});
    const auto buoy = std::make_shared<test::MadeUpObject>(BOYLAT, Points{at(2, 900)});
    const auto pier = std::make_shared<test::MadeUpObject>(NavigationalDanger, Points{at(300, 900), at(345, 900)});
    const auto contour = std::make_shared<test::MadeUpObject>(DEPCNT, Points{at(300, 500), at(60, 500)});

    // Angles are relative to the heading, across north as well: the buoy at 2 stands at 2 + 360 -
    // 355 = 7. The pier reaches from 300 to 345 but is cut at the sector's edge, 335, which leaves
    // -20 to -10: angle -20, width 10. The contour crosses the sector too, yet gets no bar. The
    // last list decides which bars are flagged as in the manoeuvre zone.
    const auto bars = createHazardsFromObjects({ship, 355, 40}, sector, {buoy, pier, contour}, {buoy});
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0].angle, 7, 0.1);
    EXPECT_EQ(bars[0].width, 0);
    EXPECT_TRUE(bars[0].inManoeuvreZone);
    EXPECT_NEAR(bars[1].angle, -20, 0.1);
    EXPECT_NEAR(bars[1].width, 10, 0.1);
    EXPECT_FALSE(bars[1].inManoeuvreZone);
}

TEST(Hazards, ManualAccuracyReplacesOnlyThePoorZones)
{
    EXPECT_EQ(chartAccuracyM(4, {}), 500);
    EXPECT_EQ(chartAccuracyM(6, {}), 1000);
    // The manual figure loses its fraction, 120.7 becoming 120, and it is ignored for 2, which
    // keeps its own 20.
    EXPECT_EQ(chartAccuracyM(4, 120.7), 120);
    EXPECT_EQ(chartAccuracyM(2, 120.7), 20);
}

TEST(Hazards, BarsStandOnTheColumnsOfTheirBearings)
{
    // At 500 pixels for 180 degrees a degree is about 2.78 columns, so 20 degrees make a bar 55
    // wide, and 0.1 degree is held at one column. A hazard without width gets the 4 columns passed
    // as the last argument and may start left of the picture, at -3. The bars rest on the bottom
    // edge: those without width fill the lower half, the others about a third.
    const struct {
        BowHazard hazard;
        QSize size;
        double spannedAngle;
        QRect bar;
    } cases[] = {
        {{0, 0, false}, {500, 60}, 180, {247, 30, 4, 30}},     {{-90, 0, true}, {500, 60}, 180, {-3, 30, 4, 30}},
        {{10.5, 0, false}, {500, 60}, 120, {290, 30, 4, 30}},  {{0, 0, false}, {500, 35}, 180, {247, 17, 4, 18}},
        {{-10, 20, false}, {500, 60}, 180, {221, 40, 55, 20}}, {{-10, 20, false}, {500, 35}, 180, {221, 24, 55, 11}},
        {{30, 0.1, true}, {500, 60}, 180, {332, 40, 1, 20}},
    };
    const auto text = [](QRect r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(gui::hazardBar(c.hazard, c.size, c.spannedAngle, 4)), text(c.bar))
            << c.hazard.angle << ' ' << c.hazard.width;
}
