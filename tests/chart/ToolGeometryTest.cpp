/*
 * Checks the pure geometry behind the chart tools with plain numbers, so no window or chart is
 * needed and each case stands alone.
 */
#include "chart/states/ToolGeometry.h"
#include "chart/motion/MotionGeometry.h"

#include <gtest/gtest.h>

using namespace qorvanta::ecs::gui;

TEST(ToolGeometry, RectangleZoomsByItsLongerSide)
{
    const QSizeF scene(1000, 600);
    // The sides take 300 of 1000 and 150 of 600, that is 0.3 and 0.25, and the larger share wins.
    // Dragged backwards, the same rectangle gives the reciprocal.
    EXPECT_DOUBLE_EQ(rectangleZoomFactor({100, 100}, {400, 250}, scene).value(), 0.3);
    EXPECT_DOUBLE_EQ(rectangleZoomFactor({400, 250}, {100, 100}, scene).value(), 1 / 0.3);
    EXPECT_DOUBLE_EQ(rectangleZoomFactor({0, 0}, {300, 300}, scene).value(), 0.5);
    EXPECT_FALSE(rectangleZoomFactor({0, 0}, {400, 49}, scene));
}

TEST(ToolGeometry, NewVertexGoesIntoTheNearestSide)
{
    const std::vector<QGeoCoordinate> square = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_EQ(caclNearestPoint(square, {-0.1, 0.5}), 1);
    EXPECT_EQ(caclNearestPoint(square, {0.5, 1.2}), 2);
    EXPECT_EQ(caclNearestPoint(square, {0.5, -0.1}), 4) << "the closing side";
    EXPECT_EQ(caclNearestPoint(square, {0.5, 0.5}), 1) << "a tie keeps the first";
    EXPECT_EQ(caclNearestPoint({{0, 0}, {0, 0}, {0, 1}, {1, 1}}, {0.5, 1.1}), 3) << "a side without length";
}

TEST(ToolGeometry, BoundaryRefusesClicksOnItsEdgeAndStopsDragsThere)
{
    const std::vector<QGeoCoordinate> boundary = {{10, 20}, {11, 22}};
    EXPECT_TRUE(isWithinBorder(boundary, {10.5, 21}));
    EXPECT_FALSE(isWithinBorder(boundary, {11, 21}));
    QGeoCoordinate dragged(12, 19);
    fitPointIntoBoundary(boundary, dragged);
    EXPECT_EQ(dragged, QGeoCoordinate(11, 20));
}

TEST(MotionGeometry, TurnIsMeasuredTheShorterWay)
{
    // The expected values are the sum of both angles, wrapped to at most half a turn: 359 - 1 =
    // 358 comes out as -2.
    EXPECT_DOUBLE_EQ(pendingRotation(181, -179), 2);
    EXPECT_DOUBLE_EQ(pendingRotation(359, -1), -2);
    EXPECT_DOUBLE_EQ(pendingRotation(270, -270), 0);
}
