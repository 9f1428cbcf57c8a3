/*
 * Follows chart markers from the page where they are placed to the model that holds them, and
 * through a restart. The first test works as an operator would, with clicks and keys, and reads
 * the rows back from the model after each step; the second calls the model directly with
 * coordinates that are out of range or malformed. Rows count from 0 while the markers' own numbers
 * start at 1, so marker 1 is row 0.
 */
#include "chart/markers/MarkersModel.h"
#include "platform/engine/ISDKScene.h"
#include "support/Harness.h"

namespace {

using namespace qorvanta::ecs;
using gui::MarkersModel;
using testing::ElementsAre;

std::vector<int> numbers(const test::Harness &harness)
{
    std::vector<int> result;
    for (const Marker &marker : harness.model<MarkersModel>().rows())
        result.push_back(marker.index);
    return result;
}

TEST(Markers, ArePlacedEditedAndDeletedOnTheirPageAndSurviveARestart)
{
    test::Harness harness;
    sdkScene()->setCenter({10, 20});
    sdkScene()->setScale(10000);
    harness.evaluate("sdkView.showBasementWidget('Markers')");
    harness.click("addMarker");
    const QPoint middle = test::Harness::centerOf(harness.item("main"));
    // The button by itself has already put marker 1 in the middle. Three of these clicks add 2 to
    // 4, and the fourth changes nothing because the list is full.
    for (int click = 1; click <= 4; ++click)
        harness.click(middle + QPoint(0, 60 * click));
    EXPECT_THAT(numbers(harness), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(harness.item("addMarker").isEnabled());

    // A minute of latitude is 1843 m here.
    harness.feedFix({10 + 1.0 / 60, 20}, 0, 5);
    // Seen from the ship, the marker is due south, and 1843 of 1852 m rounds to 1.00 NM.
    EXPECT_THAT(harness.texts("marker1"), testing::IsSupersetOf({"180.00°", "1.00 NM"}));

    harness.clickText("2");
    QGeoCoordinate centre;
    sdkScene()->getCenter(centre);
    EXPECT_EQ(centre, harness.model<MarkersModel>().rows()[1].position);
    harness.pressKey(Qt::Key_Delete);
    EXPECT_THAT(numbers(harness), ElementsAre(1, 3, 4));
    // Nothing is selected after a deletion, so there is nothing left to delete.
    EXPECT_FALSE(harness.item("deleteMarker").isEnabled());
    harness.click("addMarker");
    // A new marker takes the lowest free number and its place in the order, here 2, rather than 5.
    EXPECT_THAT(numbers(harness), ElementsAre(1, 2, 3, 4));

    harness.click("marker1/markerLatitude/field");
    harness.pressKey(Qt::Key_Home);
    // From the start of the field the digits fill in 40°30.000', which is 40.5. The hemisphere
    // button then turns 20 east into -20.
    harness.type("4030000");
    harness.pressKey(Qt::Key_Return);
    harness.click("marker1/markerLongitude/hemisphere");

    harness.restart();
    EXPECT_THAT(numbers(harness), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(harness.model<MarkersModel>().rows()[0].position, QGeoCoordinate(40.5, -20));

    harness.showPage("common/qml/Markers/MarkersWidget.qml");
    harness.item("MarkersTable");
    EXPECT_TRUE(harness.shows("REV. BEARING"));
}

TEST(Markers, TypedCoordinatesAreCappedOrRefused)
{
    test::Harness harness;
    MarkersModel &model = harness.model<MarkersModel>();
    model.createMarker({1, 2});

    // The order matters, since a refused text leaves the latitude of the entry before it. Too many
    // degrees are capped at 90, but 75 minutes are accepted and carried over: 45 + 75 / 60 =
    // 46.25. The malformed texts after that must not change it.
    const std::pair<const char *, double> latitudes[] = {
        {"91°00.000'N", 90},   {"45°30.000'S", -45.5}, {"45°75.000'N", 46.25}, {"4x°00.000'N", 46.25},
        {"45,5°0.0'N", 46.25}, {"4530.000'N", 46.25},  {"nan°00.0'N", 46.25},  {"", 46.25},
    };
    for (const auto &[text, latitude] : latitudes) {
        model.setMarkerLatitude(0, text);
        EXPECT_EQ(model.rows()[0].position, QGeoCoordinate(latitude, 2)) << text;
    }
    model.setMarkerLongitude(0, "181°00.000'W");
    // There is no row 1, so this must do nothing.
    model.setMarkerLongitude(1, "010°00.000'E");
    EXPECT_EQ(model.rows()[0].position.longitude(), -180);

    model.btnMarkerDeleteClicked(-1);
    EXPECT_TRUE(harness.logContains("row is larger than markers size"));
    EXPECT_EQ(model.rowCount(), 1);
}

} // namespace
