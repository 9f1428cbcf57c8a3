/*
 * Checks the tick calculation on its own and then the drawing of plots into images. The tick tests
 * compare positions on the axis, adding the scale's minimum to each offset. The drawer tests set
 * intervals and points first, paint into a white image and look at its pixels, so the result
 * depends on everything set on the drawer before the painting.
 */
#include "ownship/NavValues.h"
#include "ownship/plot/ChartDrawer.h"
#include "ownship/plot/ChartTicks.h"
#include "support/TestSupport.h"

#include <QPainter>

#include <cmath>

namespace {

using namespace qorvanta::ecs;
using namespace qorvanta::ecs::gui;
using testing::ElementsAre;

// Returns the grid lines as axis values on a scale up to 10 with step 1.
std::vector<double> gridLines(double min, double start, int gradation)
{
    std::vector<double> values;
    for (const ChartTick &tick : chartTicks({min, 10, start, 1, true, {}}, gradation, TickOrder::Ascending)) {
        if (tick.hasGridLine)
            values.push_back(min + tick.offset);
    }
    return values;
}

TEST(ChartTicks, TheGridKeepsItsPhase)
{
    // Moving the minimum from 0.5 to 1.5, as a scrolling plot does, must leave the lines at 3, 6
    // and 9.
    EXPECT_THAT(gridLines(0.5, 0, 3), ElementsAre(3, 6, 9));
    EXPECT_THAT(gridLines(1.5, 0, 3), ElementsAre(3, 6, 9));
    EXPECT_THAT(gridLines(1.5, 10, 3), ElementsAre(2, 5, 8));
    EXPECT_THAT(gridLines(7, 10, 0), ElementsAre(8, 9));
    // An endless or empty range has to give no lines at all.
    EXPECT_THAT(gridLines(-std::numeric_limits<double>::infinity(), 0, 1), ElementsAre());
    EXPECT_THAT(gridLines(10, 0, 1), ElementsAre());
}

TEST(ChartTicks, DepthLabelsStayOnTheirTicksAtEveryHeight)
{
    for (int height = 130; height < 1100; ++height) {
        // The minimum reaches below -5 by an amount that depends on the height: at 220 it is -5 ×
        // 1.1 = -5.5. The first tick must stay on -5 and not move to the minimum.
        const ChartScale scale{-5 * (1 + 20.0 / (height - 20)), 0, -5, 1, true, {"5", "4", "3", "2", "1"}};
        const auto ticks = chartTicks(scale, 1, TickOrder::Descending);
        ASSERT_EQ(ticks.size(), 5u) << height;
        for (const ChartTick &tick : ticks)
            ASSERT_NEAR(scale.min + tick.offset, -tick.label.toDouble(), 1e-9) << height;
    }
}

TEST(ChartDrawer, FillsUnderTheSeriesAndLeavesAGapEmpty)
{
    ChartDrawer plot;
    plot.setSize({100, 100});
    plot.setProperty("chartFillType", ChartDrawer::HORIZONTAL_AXIS);
    plot.setProperty("chartFillColor", QColor(Qt::red));
    plot.axisX()->position = ChartAxis::MINIMUM;
    plot.axisY()->visible = false;
    ChartSeriesList series(1);
    // The point without a value at x = 5 cuts the series in two, so nothing between 3 and 7 may be
    // filled.
    for (const auto &[x, y] : {std::pair(0, 5.0), {3, 5.0}, {5, kNoValue}, {7, 8.0}, {10, 8.0}})
        series[0].emplace_back(x, y, true, Qt::black, Qt::black);
    plot.setPointList(series);

    // Paints afresh for each question, so a check sees the drawer's present state.
    const auto paintedAt = [&plot](int x, int y) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        plot.paint(&painter);
        return image.pixelColor(x, y) == Qt::red;
    };
    EXPECT_FALSE(paintedAt(15, 70)) << "without intervals";

    plot.setIntervalX(0, 10);
    plot.setIntervalY(0, 10);
    // Ten units cover 100 pixels and y runs downwards. Pixel (15, 70) is the point (1.5, 3), below
    // the value 5; (15, 30) is at height 7, above it.
    EXPECT_TRUE(paintedAt(15, 70));
    EXPECT_FALSE(paintedAt(15, 30));
    EXPECT_FALSE(paintedAt(35, 90));
    EXPECT_FALSE(paintedAt(65, 90));
    EXPECT_TRUE(paintedAt(85, 30));
}

TEST(ChartDrawer, APartOfALongPlotLooksLikeThatPartOfTheWholeOne)
{
    const auto drawn = [](ChartDrawer &plot) {
        plot.setProperty("chartFillType", ChartDrawer::HORIZONTAL_AXIS);
        plot.setProperty("chartFillColor", QColor(Qt::red));
        plot.axisX()->position = ChartAxis::MINIMUM;
        plot.grid()->visible = true;
        plot.grid()->gradationHor = 1;
        plot.grid()->gradationVer = 1;
        ChartSeriesList series(1);
        for (int x = 0; x <= 40; ++x)
            series[0].emplace_back(x, 5 + 4 * std::sin(x / 3.0), true, Qt::black, Qt::black);
        plot.setPointList(series);
        plot.setIntervalX(0, 40);
        plot.setIntervalY(0, 10);
        plot.setGradationX(4, 0, true);
        plot.setGradationY(2, 0, true);
        QImage image(plot.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        plot.paint(&painter);
        return image;
    };

    ChartDrawer whole;
    whole.setSize({400, 100});
    ChartDrawer part;
    // The same plot of 400 pixels, but only the strip from 250 to 350 is drawn. Fill and grid must
    // match the cut from the whole image pixel for pixel.
    part.setSize({100, 100});
    part.setProperty("plotWidth", 400);
    part.setProperty("shownRect", QRectF(250, 0, 100, 100));
    EXPECT_EQ(drawn(part), drawn(whole).copy(250, 0, 100, 100));
}

} // namespace
