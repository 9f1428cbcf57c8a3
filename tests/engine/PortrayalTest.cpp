/*
 * Paints small made-up cells, and one real one, and looks for the chart's colours at given places;
 * other tests call the symbolizing, picking, text and display group code without painting. A
 * painting test installs cells, sets view and style, calls paint() and then asks isAt() or
 * isNear(), which read the last picture with the present palette. Places come in two orders:
 * latitude first for the cell builder and its box(), longitude first for the view and the pixel
 * helpers.
 */
#include "SmallCharts.h"
#include "host/engine/chart/Shape.h"
#include "host/engine/portrayal/ChartPainter.h"
#include "host/engine/portrayal/DisplayGroups.h"
#include "host/engine/portrayal/Quilt.h"
#include "host/engine/portrayal/rules/Depths.h"
#include "host/engine/portrayal/rules/Drawing.h"
#include "host/engine/portrayal/rules/Lights.h"
#include "platform/engine/DisplayGroup.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace host;
using namespace host::portrayal;
using demo::box;
using enum Colour;

namespace {

// One painter, style and view serve a whole test and keep what an earlier step set, so a test with
// several cases must set anew all that differs between them.
class Portrayal : public SmallCharts
{
protected:
    void paint() { picture = painter.render(library->snapshot(), view, style); }

    bool isAt(Colour colour, QPointF lonLat) const
    {
        return picture.pixelColor(view.toScreen(lonLat).toPoint()) == colourOf(colour, style.palette);
    }

    // Searches a square of 2 * reach + 1 pixels a side, 29 by default, since a symbol's colour
    // need not lie on its very position. Symbols told apart this way must stand further from each
    // other than the reach.
    bool isNear(Colour colour, QPointF lonLat, int reach = 14) const
    {
        const QPoint centre = view.toScreen(lonLat).toPoint();
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                if (picture.pixelColor(centre + QPoint(x, y)) == colourOf(colour, style.palette))
                    return true;
            }
        }
        return false;
    }

    /// Four bands from west to east, 0.01 degrees wide: drying, from 0 m, from 5 m and from 20 m.
    static demo::CellBuilder slope()
    {
        demo::CellBuilder cell({.name = "AA5SLOPE", .scale = 20000});
        cell.coverage(box(0, 0, 0.02, 0.04));
        // Each band lies between two neighbouring values, so five depths make four bands: band 2
        // is 5 to 20 m deep, between longitudes 0.02 and 0.03.
        const int depths[] = {-2, 0, 5, 20, 50};
        for (int band = 0; band < 4; ++band)
            cell.area("DEPARE", box(0, band / 100.0, 0.02, (band + 1) / 100.0),
                      {{"DRVAL1", depths[band]}, {"DRVAL2", depths[band + 1]}});
        return cell;
    }

    ChartPainter painter;
    ChartStyle style;
    Viewport view{.centre = {0.02, 0.01}, .scale = 20000, .size = {1000, 700}};
    QImage picture;
};

// Walks a tree and its preset side by side. `captions` is handed down unchanged, as it is one flat
// list of ids for every level.
void compareGroups(const DisplayGroup &parent, const QJsonObject &preset, const QJsonObject &captions)
{
    // The preset keeps a group's own "visible" beside its children: with that key and two children
    // it has 3 - 1 = 2 entries. Equal counts also betray a preset entry that has no group.
    EXPECT_EQ(preset.size() - preset.contains("visible"), int(parent.children.size()));
    for (const DisplayGroup &group : parent.children) {
        const QString id = QString::fromStdWString(group.id);
        EXPECT_EQ(preset[id]["visible"], QJsonValue(group.visible)) << qPrintable(id);
        EXPECT_NE(captions[id]["ru-RU"].toString(), "") << qPrintable(id);
        compareGroups(group, preset[id].toObject(), captions);
    }
}

} // namespace

TEST_F(Portrayal, ShadesTheWaterAndDrawsTheNextDeeperContourBold)
{
    install(slope());
    view.rotationDeg = 30;
    // Shades run from the west band to the east one. With a safety contour of 6 m, at which no
    // band begins, the bold line moves to the next deeper border, 20 m at longitude 0.03. A deep
    // contour of 4 m, shallower than the safety contour of 10 m, still leaves the east band DEPDW.
    const struct {
        double safetyM, deepM;
        bool twoShades;
        Palette palette;
        Colour shades[4];
        double boldAt;
    } cases[] = {
        {5, 20, false, Palette::Day, {DEPIT, DEPVS, DEPMD, DEPDW}, 0.02},
        {6, 20, false, Palette::Dusk, {DEPIT, DEPVS, DEPMS, DEPDW}, 0.03},
        {3, 20, true, Palette::Night, {DEPIT, DEPVS, DEPDW, DEPDW}, 0.02},
        {10, 4, false, Palette::Day, {DEPIT, DEPVS, DEPMS, DEPDW}, 0.03},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.safetyM);
        style.safetyContourM = c.safetyM;
        style.deepContourM = c.deepM;
        style.twoShades = c.twoShades;
        style.palette = c.palette;
        paint();
        for (int band = 0; band < 4; ++band)
            EXPECT_TRUE(isAt(c.shades[band], {0.005 + band / 100.0, 0.01})) << band;
        for (const double border : {0.01, 0.02, 0.03, 0.04})
            EXPECT_EQ(isNear(DEPSC, {border, 0.01}, 4), border == c.boldAt) << border;
    }
}

TEST_F(Portrayal, DrawsNoCoastlineWhereLandMeetsTheEdgeOfTheCell)
{
    // The land fills the west of the cell: three of its sides are the cell's edge, the east side is the coast.
    demo::CellBuilder cell({.name = "AA5EDGE", .scale = 20000});
    cell.coverage({{0, 0}, {0.02, 0}, {0.02, 0.01}, {0.02, 0.04}, {0, 0.04}, {0, 0.01}});
    cell.area("LNDARE", box(0, 0, 0.02, 0.01));
    cell.area("DEPARE", box(0, 0.01, 0.02, 0.04), {{"DRVAL1", 5}, {"DRVAL2", 10}});
    const CellPtr loaded = library->snapshot().load(*install(cell));
    ASSERT_TRUE(loaded);

    const double coastX = mercator::project({0.01, 0}).x();
    std::vector<double> coastXs;
    for (const Figure &figure : symbolize(loaded, style).figures) {
        const auto *line = std::get_if<Line>(&figure.paint);
        if (!line || line->colour != CSTLN)
            continue;
        for (const QPolygonF &part : figure.outline->parts) {
            for (const QPointF &point : part)
                coastXs.push_back(point.x());
        }
    }
    // Without this the loop below would pass when no coastline is drawn at all.
    ASSERT_FALSE(coastXs.empty());
    for (const double x : coastXs)
        EXPECT_NEAR(x, coastX, 1) << "a coastline drawn away from the coast";
}

TEST_F(Portrayal, MarksDangersInSafeWaterAtAnyScaleAndInTheBaseDisplay)
{
    auto cell = slope();
    // SCAMIN 5000 would hide the wreck at the view's 1:20000, were it not a danger in safe water.
    cell.point("WRECKS", {0.004, 0.035}, {{"VALSOU", 3.0}, {"SCAMIN", 5000}});
    cell.point("UWTROC", {0.008, 0.035});
    cell.point("OBSTRN", {0.012, 0.035}, {{"VALSOU", 15.0}});
    cell.point("UWTROC", {0.008, 0.015}, {{"VALSOU", 1.0}});
    install(cell);
    style.hiddenGroups = groupsHiddenIn(DisplayCategory::Base);
    paint();
    EXPECT_TRUE(isNear(ISDNG, {0.035, 0.004}));
    EXPECT_TRUE(isNear(ISDNG, {0.035, 0.008})) << "of unknown depth";
    EXPECT_FALSE(isNear(ISDNG, {0.035, 0.012})) << "deeper than the safety contour";
    EXPECT_FALSE(isNear(ISDNG, {0.015, 0.008})) << "in shallow water";
}

TEST_F(Portrayal, ObeysGroupsScaleMinimumAndSeasons)
{
    auto cell = slope();
    // The season runs over the end of the year, from 1 November to 31 March, so a plain test of
    // start <= day <= end would never hold.
    cell.point("BOYLAT", {0.01, 0.035},
               {{"BOYSHP", 2}, {"COLOUR", "4"}, {"SCAMIN", 30000}, {"PERSTA", "--1101"}, {"PEREND", "--0331"}});
    // Expected as a question mark in each case, which shows that a missing buoy is not a missing
    // picture.
    cell.point("9999", {0.005, 0.035});
    install(cell);
    const auto on = [](QDate date) {
        return ChartStyle{.useDates = true, .periodStart = date, .periodEnd = date, .hiddenGroups = {}};
    };
    const auto with = [](auto member, auto value) {
        ChartStyle changed;
        changed.*member = value;
        return changed;
    };
    // The fixed scale of 40000 hides the buoy, whose SCAMIN is 30000, though the view stays at
    // 20000.
    const std::pair<ChartStyle, bool> cases[] = {
        {ChartStyle(), true},
        {with(&ChartStyle::paperChartSymbols, false), true},
        {with(&ChartStyle::hiddenGroups, QSet<QString>{"viewing_group.27010"}), false},
        {with(&ChartStyle::fixedScale, 40000), false},
        {on({2026, 1, 15}), true},
        {on({2026, 7, 15}), false},
    };
    for (const auto &c : cases) {
        style = c.first;
        paint();
        EXPECT_EQ(isNear(CHGRN, {0.035, 0.01}), c.second) << &c - cases;
        EXPECT_TRUE(isNear(CHMGD, {0.035, 0.005})) << "the question mark";
    }
}

TEST_F(Portrayal, QuiltsByScaleAcrossThe180thMeridian)
{
    auto approach = sea("AA4WIDE", 80000, box(-0.1, 179.8, 0.1, 180), 0);
    approach.point("BOYLAT", {0, 179.98}, {{"BOYSHP", 2}, {"COLOUR", "4"}});
    install(approach);
    install(sea("AA5PORT", 10000, box(-0.02, 179.96, 0.02, 180), 30));
    install(sea("AA4EAST", 80000, box(0, -180, 0.1, -179.8), 5));
    style.hiddenGroups = {"viewing_group.21040"};
    // Puts the meridian in the middle, with AA4WIDE and AA5PORT at longitudes up to 180 and
    // AA4EAST from -180 on.
    view.centre = {-180, 0};
    view.scale = 45000;
    paint();
    // Latitude 0.01 is inside AA5PORT, 0.03 only in AA4WIDE; east of the meridian AA4EAST begins
    // at latitude 0, so -0.01 has no cell.
    EXPECT_TRUE(isAt(DEPDW, {179.97, 0.01}));
    EXPECT_FALSE(isNear(CHGRN, {179.98, 0})) << "a symbol of the cell beneath";
    EXPECT_TRUE(isAt(DEPVS, {179.97, 0.03}));
    EXPECT_TRUE(isAt(DEPMS, {-179.97, 0.01}));
    EXPECT_TRUE(isAt(NODTA, {-179.97, -0.01}));

    view.scale = 120000;
    paint();
    EXPECT_TRUE(isNear(CHGRN, {179.98, 0}));
    EXPECT_EQ(quiltAt(library->snapshot(), {179.98, 0}, view.scale).at(0)->info.name, "AA4WIDE");
}

TEST_F(Portrayal, ShowsTheShoalestOfCrowdedSoundings)
{
    const auto pictureOf = [this](std::vector<demo::Sounding> soundings) {
        auto cell = slope();
        cell.soundings(std::move(soundings));
        install(cell);
        paint();
        return picture;
    };
    const demo::Sounding shoal{{0.01, 0.035}, 21.5};
    const QImage alone = pictureOf({shoal});
    // The shoal sounding stands between the others, so neither the first nor the last may win by
    // its place in the list.
    EXPECT_EQ(pictureOf({{{0.0101, 0.0352}, 28}, shoal, {{0.0099, 0.0348}, 24}}), alone);
    EXPECT_NE(pictureOf({shoal, {{0.015, 0.035}, 28}}), alone);
}

TEST_F(Portrayal, LeavesNoHolesInARealCell)
{
    REQUIRE_DATA("enc/san-diego");
    library->installFolder(test::dataPath("enc/san-diego"));
    style.hiddenGroups = groupsHiddenIn(DisplayCategory::Base);
    view.centre = {-117.215, 32.705};
    for (const auto &[scale, rotationDeg] : {std::pair{12000, 0}, {12000, 37}, {4000, -110}, {50, 5}}) {
        view.scale = scale;
        view.rotationDeg = rotationDeg;
        paint();
        // Reads the image as one run of pixels, which needs four bytes a pixel. The colour sought
        // is that of the Day palette: for a picture in another palette the count could be 0
        // whatever the holes.
        const auto *pixels = reinterpret_cast<const QRgb *>(picture.constBits());
        EXPECT_EQ(std::count(pixels, pixels + picture.width() * picture.height(), colourOf(NODTA, Palette::Day).rgb()),
                  0)
            << scale;
    }
}

TEST_F(Portrayal, PicksPointsFirstWithTheirSlaves)
{
    auto cell = slope();
    const auto buoy = cell.point("BOYLAT", {0.01, 0.035});
    cell.attach(buoy, cell.point("LIGHTS", {0.01, 0.035}));
    install(cell);
    const auto picked = ChartPainter::pick(library->snapshot(), Shape::box({0.034, 0.009, 0.036, 0.011}), view, style);
    // The buoy comes first with the light as its slave, then the depth area from 20 m; the third
    // is only counted.
    ASSERT_EQ(picked.size(), 3u);
    EXPECT_EQ(picked[0].slaves().at(0)->objectClass, ObjectClass::LIGHTS);
    EXPECT_EQ(picked[1]->number(AttributeCode::DRVAL1), 20);
}

TEST(ChartTexts, SoundingsAreCutTowardsTheShoalSide)
{
    // Rounding 9.99 m to 10 would promise water that is not there. In binary 10.1 - 10 falls a
    // little short of 0.1, so simply cutting ten times that remainder would lose the 1.
    const std::tuple<double, QString, QString, bool, Colour> cases[] = {
        {2.3, "2", "3", false, SNDG2},   {9.99, "9", "9", false, SNDG2}, {10, "10", "", false, SNDG2},
        {10.1, "10", "1", false, SNDG1}, {31.9, "31", "", false, SNDG1}, {-0.6, "0", "6", true, SNDG2},
    };
    for (const auto &expected : cases) {
        const double depthM = std::get<0>(expected);
        const Text text = soundingText(depthM, ChartStyle());
        EXPECT_EQ(std::tuple(depthM, text.text, text.subscript, text.underlined, text.lettering.colour), expected);
    }
}

TEST(ChartTexts, LightsAreDescribedAsOnAChart)
{
    using enum FeatureAttributeCodeEnum;
    const auto light = [](int character, const char *group, int colour, double rangeNm) {
        Feature feature;
        feature.attributes = {
            {LITCHR, character}, {SIGGRP, group}, {COLOUR, QVariantList{colour}}, {SIGPER, 7.5}, {VALNMR, rangeNm}};
        return feature;
    };
    const Feature red = light(2, "(2)", 3, 5), white = light(2, "(2)", 1, 8);
    const Feature south = light(25, "(6)(1)", 1, 4), single = light(8, "(1)", 4, 3);
    EXPECT_EQ(describeLight({&red}), "Fl(2)R 7.5s 5M");
    // Merged into one text: white stands first though passed last, and the ranges run from the
    // longer to the shorter.
    EXPECT_EQ(describeLight({&red, &white}), "Fl(2)WR 7.5s 8-5M");
    EXPECT_EQ(describeLight({&south}), "Q(6)+LFl 7.5s 4M");
    EXPECT_EQ(describeLight({&single}), "Oc G 7.5s 3M");
}

TEST(DisplayGroups, PresetsAndCaptionsMatchTheTrees)
{
    const auto json = [](const QString &path) {
        return QJsonDocument::fromJson(test::readFile(test::sourcePath(path))).object();
    };
    for (const QString name : {"Base", "Standard", "Full"}) {
        SCOPED_TRACE(qPrintable(name));
        const QJsonObject preset = json("host/data/presets/" + name + ".json");
        PortrayalSettings settings;
        // The mode must be set before the trees are made from these settings, as their visibility
        // is compared with the preset of that mode.
        ASSERT_TRUE(settings.setDisplayParameter(DisplayParameter::Mode, preset["display_mode"].toDouble()));
        for (const DisplayGroupsTree &tree : displayGroupsTrees(settings))
            compareGroups(tree.root, preset["display_groups"][QString::fromStdWString(tree.id)].toObject(),
                          json("resources/ts/viewing_groups_ts.json"));
    }
}
