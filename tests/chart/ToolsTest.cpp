/*
 * Drives the chart tools through real clicks, drags and touches on a running window, then compares
 * the outcome with pixel positions on the chart. A tool is chosen by activating its state, and the
 * same gestures then measure, edit or place things where they would otherwise pan. Places are
 * turned into pixels and back through the chart view, so what is checked is what the user would
 * see. Several cases emit the signal of the custom button directly, to show that an offer made
 * under one state has no effect once that state has ended.
 */
#include "ChartTest.h"
#include "chart/markers/MarkersModel.h"
#include "logbook/PointsOfInterestsModel.h"
#include "platform/engine/ToolLayers.h"

#include <QSignalSpy>

using namespace qorvanta::ecs;
using namespace test;

using Tools = ChartTest;

TEST_F(Tools, ZoomToolCentresOnTheRectangle)
{
    window().activateState(StateType::ZoomTool);
    // The middle of the rectangle dragged next: (-350 - 50) / 2 = -200 and (100 + 200) / 2 = 150.
    // It has to be taken before the zoom, since the pixel stands for another place afterwards.
    const QGeoCoordinate middle = chart.placeAt(chart.at(-200, 150));
    h.drag(chart.at(-350, 100), chart.at(-50, 200));
    EXPECT_NEAR(chart.scale(), kScale * 300 / chart.item().width(), 1);
    EXPECT_THAT(chart.pointOf(middle), IsNearPoint(chart.at(), 2));

    // The same rectangle drawn backwards zooms out by the reciprocal factor, which brings back the
    // scale from before the first drag.
    h.drag(chart.at(-50, 200), chart.at(-350, 100));
    EXPECT_NEAR(chart.scale(), kScale, 1);
    h.drag(chart.at(-350, 100), chart.at(-50, 140));
    EXPECT_NEAR(chart.scale(), kScale, 1) << "too flat";
}

TEST_F(Tools, BearingToolMeasuresInsteadOfPanningAndVanishesWithItsState)
{
    const auto &layer = chart.layer<IErblLayer>(Layer::Erbl);
    window().activateState(StateType::ERBL);
    h.drag(chart.at(-200, 0), chart.at(100, 100));
    EXPECT_TRUE(layer.isVisible());
    // The chart is still centred where it began, so the drag went to the tool and did not pan.
    EXPECT_LT(chart.center().distanceTo(fairway(0)), 1);
    window().activateState(StateType::Viewing);
    EXPECT_FALSE(layer.isVisible());
}

TEST_F(Tools, GeometryIsEditedVertexByVertex)
{
    auto &layer = chart.layer<IGeometryEditLayer>(Layer::GeometryEdit);
    const auto vertices = [&] {
        std::vector<QPoint> points;
        for (const QGeoCoordinate &vertex : layer.getVertices())
            points.push_back(chart.pointOf(vertex));
        return points;
    };
    layer.setGeometryType(GeometryKind::Area);
    window().activateState(StateType::EditGeometry);
    const QPoint west = chart.at(-200, 0), east = chart.at(200, 0), north = chart.at(0, -200), south = chart.at(0, 100);
    // The order of the clicks differs from the order of the vertices. North goes between west and
    // east, while south lies nearest to the side that closes the area from east to west and
    // therefore comes last.
    for (const QPoint point : {west, east, north, south})
        h.click(point);
    EXPECT_EQ(vertices(), (std::vector{west, north, east, south}));

    h.drag(north, chart.at(50, -150));
    h.click(east, Qt::RightButton);
    h.click("customButton");
    EXPECT_EQ(vertices(), (std::vector{west, chart.at(50, -150), south}));

    // An offer must not outlive the tool that made it.
    h.click(west, Qt::RightButton);
    window().activateState(StateType::Viewing);
    EXPECT_FALSE(h.isShown("customButton"));
    EXPECT_TRUE(vertices().empty());
    // Puts a vertex back at index 0, where west was when its deletion was offered. An offer that
    // was still alive would remove it on the signal below.
    layer.setPoint(0, fairway(0));
    emit window().customButtonClicked();
    EXPECT_EQ(vertices().size(), 1u);
}

TEST_F(Tools, MarkersArePlacedDraggedAndDeleted)
{
    const auto &markers = h.model<gui::MarkersModel>();
    const auto pointOfMarker = [&](int row) { return chart.pointOf(markers.rows().at(row).position); };
    window().activateState(StateType::UserMarker);
    // The third point is only 5 pixels off the first in each direction, so it hits the marker
    // already there.
    for (const QPoint point : {chart.at(-200, 0), chart.at(0, 100), chart.at(-195, 5)})
        h.click(point);
    ASSERT_EQ(markers.rowCount(), 2) << "a click on a marker adds none";

    h.drag(chart.at(0, 100), chart.at(150, -50));
    EXPECT_EQ(pointOfMarker(1), chart.at(150, -50));
    // The same marker is moved once more by touch. The chart must stay centred meanwhile, as a
    // finger on a marker drags the marker.
    touch({{Qt::TouchPointPressed, chart.at(150, -50)}});
    touch({{Qt::TouchPointMoved, chart.at(100, 200)}});
    touch({{Qt::TouchPointReleased, chart.at(100, 200)}});
    EXPECT_EQ(pointOfMarker(1), chart.at(100, 200));
    EXPECT_LT(chart.center().distanceTo(fairway(0)), 1);

    // Only the last offer counts.
    h.click(chart.at(100, 200), Qt::RightButton);
    // This offer is for the first marker and replaces the one just made for the second, so the
    // marker at (100, 200) is left and moves up to row 0.
    h.click(chart.at(-200, 0), Qt::RightButton);
    h.click("customButton");
    ASSERT_EQ(markers.rowCount(), 1);
    EXPECT_EQ(pointOfMarker(0), chart.at(100, 200));

    h.click(chart.at(100, 200), Qt::RightButton);
    window().deactivateState();
    emit window().customButtonClicked();
    EXPECT_EQ(markers.rowCount(), 1);
}

TEST_F(Tools, ClosingTheMarkersPageNeverLeavesItsToolBehind)
{
    window().activateState(StateType::ERBL);
    // Opening the page switches to the marker tool, and closing it goes back to the tool before.
    // In the second round another state is chosen while the page is open, and closing must then
    // leave that choice alone.
    for (const StateType expected : {StateType::ERBL, StateType::Viewing}) {
        h.evaluate("sdkView.openRightWidget('Markers', true)");
        EXPECT_EQ(window().getCurrentStateType(), StateType::UserMarker);
        // As the standard display does, with the page open.
        if (expected == StateType::Viewing)
            window().activateState(StateType::Viewing);
        h.evaluate("rightLayout.closeWidget()");
        EXPECT_EQ(window().getCurrentStateType(), expected);
    }
}

TEST_F(Tools, PointsOfInterestAreAddedAndThenPickedDirectlyOrFromAMenu)
{
    window().activateState(StateType::POI);
    // The last two points are 6 pixels apart, so that a later click midway between them hits both.
    for (const QPoint point : {chart.at(-200, 0), chart.at(100, 100), chart.at(106, 100)})
        h.click(point);
    EXPECT_EQ(h.model<gui::PointsOfInterestsModel>().rowCount(), 3);

    window().activateState(StateType::Viewing);
    const QSignalSpy opened(&window(), &gui::QRVWindow::showPoiEditWidget);
    h.click(chart.at(103, 100));
    EXPECT_EQ(h.texts("objectSelectionMenu").size(), 2);
    EXPECT_TRUE(opened.isEmpty());
    h.click("objectMenuEntry1");
    EXPECT_FALSE(h.isShown("objectSelectionMenu"));
    EXPECT_TRUE(h.isShown("poiMapWidget"));

    h.click(chart.at(-200, 0));
    // One signal came from the menu entry and one from the direct click. Their second arguments
    // differ because different points were picked.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_NE(opened[0][1], opened[1][1]);
}
