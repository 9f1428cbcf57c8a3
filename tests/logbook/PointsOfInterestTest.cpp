/*
 * Checks points of interest through the list page, the popup on the chart and the route made to a
 * point. Points are added through the model, edited on screen, and then looked for both in the
 * model's rows and among the drawn objects. A new point becomes row 0 and moves the others down,
 * so row numbers hold until the next one is added.
 */
#include "LogbookFixture.h"
#include "logbook/PointsOfInterestsModel.h"
#include "ownship/vessel/OwnShip.h"
#include "routes/VoyageProcessor.h"

using namespace qorvanta::ecs;
using test::cell;

namespace {

class Points : public test::AtNoon
{
protected:
    gui::PointsOfInterestsModel &points() { return h.model<gui::PointsOfInterestsModel>(); }
    static int drawnAt(const QGeoCoordinate &place)
    {
        return test::drawnAt(place, FeatureClassCodeEnum::PointOfInterest);
    }
    QString textOf(const QString &name) { return h.item(name).property("text").toString(); }

    /// Without a pause, so that the second arrives while the list is being reloaded. The newer one is row 0.
    void addBoth()
    {
        points().addPOI(kNear);
        points().addPOI(kFar);
        test::settle();
    }

    // 80 m due east and 2 nautical miles due south of the start, so distances come out in metres
    // for one and in miles for the other.
    const QGeoCoordinate kNear = kStart.atDistanceAndAzimuth(80, 90);
    const QGeoCoordinate kFar = kStart.atDistanceAndAzimuth(2 * 1852, 180);
};

TEST_F(Points, TheListEditsHidesAndDeletes)
{
    addBoth();
    EXPECT_EQ(cell(points(), 0, "cogRole"), QString("N/D")) << "the position restored at start is no fix";
    h.feedFix(kStart);
    open("POI");
    EXPECT_EQ(drawnAt(kNear) + drawnAt(kFar), 2);
    EXPECT_EQ(textOf("poiRow0/poiDistance"), QString("2.00 NM"));
    EXPECT_EQ(textOf("poiRow1/poiDistance"), QString("80.0 m"));
    EXPECT_EQ(textOf("poiRow0/poiBearing"), QString("180.0°"));

    h.enter("poiRow0/poiName", "Good holding");
    EXPECT_EQ(textOf("markShortName"), QString("Good hol..."));
    // The digits read 55°00.000', north of the ship on the same meridian, so the bearing turns
    // from 180° to 0°.
    h.enter("poiRow0/poiLat/digits", "5500000");
    EXPECT_EQ(textOf("poiRow0/poiBearing"), QString("0.0°"));
    h.click("poiRow0/poiLat/hemisphere");
    EXPECT_EQ(drawnAt({-55, kFar.longitude()}), 1);
    // The letter among the digits makes the text invalid, and the point keeps the latitude it had.
    points().setMarkLat(0, "5x°00.000'N");
    EXPECT_EQ(cell(points(), 0, "latRole"), QString("55°00.000'S"));

    h.click("poiSelect");
    // One click brings the count to two, so both points are selected. The eye and the delete
    // button then act on the two together, not on the row clicked.
    h.click("poiRow1/poiIndex");
    EXPECT_TRUE(h.shows("Select (2)"));
    h.click("poiRow1/poiEye");
    EXPECT_EQ(drawnAt(kNear) + drawnAt({-55, kFar.longitude()}), 0);

    h.click("poiDelete");
    EXPECT_EQ(points().rowCount(), 0);
    h.restart();
    test::settle();
    EXPECT_TRUE(h.isShown("poiList"));
    EXPECT_EQ(points().rowCount(), 0);
}

TEST_F(Points, ThePopupFollowsTheShipAndItsOwnPoint)
{
    const test::ChartView chart(h);
    h.feedFix(kStart);
    chart.show(kFar, 20'000);
    points().addPOI(kFar);
    test::settle();
    h.click(chart.pointOf(kFar));
    EXPECT_EQ(textOf("poiPopupDistance"), QString("Dist. 2.00 NM"));
    // 926 m is half a mile. The ship now lies west of the point, so the point bears 90°, and the
    // open popup has to follow.
    h.feedFix(kFar.atDistanceAndAzimuth(926, 270));
    EXPECT_EQ(textOf("poiPopupBearing"), QString("Dir. 90.0°"));

    // The new point takes row 0 and moves the popup's point to row 1. A popup that remembered the
    // row would now rename the wrong one.
    points().addPOI(kNear);
    test::settle();
    h.enter("poiPopupName", "Buoy");
    EXPECT_EQ(cell(points(), 0, "nameRole"), QString());
    EXPECT_EQ(cell(points(), 1, "nameRole"), QString("Buoy"));

    app().GetOwnShip()->setNoPosition();
    EXPECT_EQ(textOf("poiPopupDistance"), QString("Dist. N/D"));
    h.click("poiPopupDelete");
    EXPECT_EQ(drawnAt(kFar), 0);
    EXPECT_EQ(drawnAt(kNear), 1);
}

TEST_F(Points, ARouteToAPointReplacesTheMonitoredOne)
{
    h.feedFix(kStart);
    addBoth();
    const voyage::VoyageProcessor &processor = *app().GetVoyageProcessor();
    // Asks for the voyage anew at each call, as activation replaces it. Two waypoints, the last
    // within a metre of the goal, mark a route to a point.
    const auto monitors = [&](const QGeoCoordinate &goal) {
        const auto route = processor.getVoyage();
        return processor.isVoyageActivated() && route && route->waypoints.size() == 2 &&
               route->waypoints.back().coordinate.distanceTo(goal) < 1;
    };
    EXPECT_EQ(points().createRouteToPoi(0), QString("Voyage starting..."));
    ASSERT_TRUE(test::waitFor([&] { return monitors(kFar); }));

    open("POI");
    h.click("poiRow1/poiGoTo");
    h.clickText("Activate");
    ASSERT_TRUE(test::waitFor([&] { return monitors(kNear); }));

    app().GetOwnShip()->setNoPosition();
    // The refusal must come before the running route is touched.
    EXPECT_EQ(points().createRouteToPoi(0), QString("An error occurred during route activation."));
    test::settle();
    EXPECT_TRUE(monitors(kNear)) << "without a position the monitored route stays";
}

} // namespace
