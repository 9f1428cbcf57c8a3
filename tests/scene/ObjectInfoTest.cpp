/*
 * Covers the path from a click on the chart to the details of what lies there. The tree model
 * holds a report's cells and objects and their highlights, and the table model shows one node's
 * attributes, from which texts, pictures and tidal panels are opened. The first test walks this
 * path on the harbour charts and then replaces the report while details are open. The second feeds
 * the table by hand to check units, awkward file names and the panel's layout.
 */
#include "SceneFixture.h"

#include "chart/objectinfo/ObjInfoTableModel.h"
#include "chart/objectinfo/ObjInfoTreeModel.h"
#include "platform/engine/IChartCell.h"
#include "platform/engine/ToolLayers.h"
#include "settings/EcsSettings.h"
#include "settings/Settings.h"
#include "support/Harness.h"

namespace {

using namespace qorvanta::ecs;
using gui::ObjInfoTableModel;
using gui::ObjInfoTreeModel;
using settings::EcsSettings;
using test::Harness;
using testing::IsSupersetOf;

void doubleClickText(Harness &harness, const QString &text)
{
    harness.doubleClick(Harness::centerOf(harness.itemWithText(text)));
}

TEST(ObjectInfo, LeadsFromAClickOnTheChartToAttributesTextsAndHighlights)
{
    // Declared before the harness, so the folder is removed after the application that reads from
    // it has gone.
    QTemporaryDir charts;
    test::writeHarbourCharts(charts.path());
    Harness harness({"--charts", charts.path()});
    // Puts the buoy in the middle of the view, where the click on "main" will land.
    sdkScene()->setCenter(test::kBuoy);
    sdkScene()->setScale(10000);
    harness.evaluate("sdkView.activateState(6)");
    harness.click("main");

    harness.itemWithText("LIGHTS (1)");
    EXPECT_TRUE(harness.shows("Colour: red, white | "));
    // The installation's message may name the cell too.
    EXPECT_FALSE(harness.texts("objectTree").join('\n').contains("AA5INNER")) << "the cells' node starts closed";

    doubleClickText(harness, "BOYLAT");
    doubleClickText(harness, "Textual description");
    // The note's three bytes become "Буй" when they are read as Windows-1251. The two steps back
    // afterwards lead first to the attributes and then to the tree.
    harness.click("textEncoding");
    harness.clickText("Windows-1251");
    EXPECT_EQ(harness.item("objectText").property("text"), "Буй");
    harness.click("objectInfoBack");
    harness.item("objectAttributes");
    harness.click("objectInfoBack");

    ObjInfoTreeModel &tree = harness.model<ObjInfoTreeModel>();
    const QModelIndex cell = tree.index(0, 0, tree.getMapNodeIndex());
    const QModelIndex first = tree.index(0, 0, tree.getObjectsNodeIndex());
    const QModelIndex second = first.siblingAtRow(1);
    const auto flags = [&] {
        return std::vector{tree.nodeAt(cell)->highlighted(), tree.nodeAt(first)->highlighted(),
                           tree.nodeAt(second)->highlighted()};
    };
    harness.click("highlight " + tree.nodeAt(first)->name());
    EXPECT_EQ(flags(), std::vector({false, true, false}));
    tree.changeObjectHighlight(cell);
    tree.changeObjectHighlight(second);
    tree.changeObjectHighlight(second);
    // The cell's highlight is separate from those of the objects, of which one at a time is lit:
    // choosing the second clears the first. Choosing the second twice leaves it lit rather than
    // switching it off.
    EXPECT_EQ(flags(), std::vector({true, false, true}));

    const auto &outlines = dynamic_cast<ICellBoundaryLayer &>(*sdkScene()->getLayer(Layer::CellBoundary));
    // Kept by its own pointer, because the new report below replaces the nodes that the indexes
    // lead to.
    const std::shared_ptr<IChartCell> outlined = tree.nodeAt(cell)->cell();
    EXPECT_TRUE(outlines.isCellBoundaryShown(outlined));
    tree.extendedInfoClicked(cell);
    harness.item("objectAttributes");
    // The edition, 3, and the scale, 10000, are those with which writeHarbourCharts() builds
    // AA5INNER. It has no permit date, which shows as "N/D".
    EXPECT_THAT(harness.texts("objectAttributes"), IsSupersetOf({"3", "10000", "Permit expired date", "N/D"}));

    // A new report arrives while the table shows attributes of the old one.
    tree.extendedInfoClicked(first);
    // An empty report must close the table, return to the tree and take the old cell's outline off
    // the chart.
    tree.setObjectInfo({});
    harness.item("objectTree");
    EXPECT_FALSE(outlines.isCellBoundaryShown(outlined));
    EXPECT_FALSE(harness.shows("BOYLAT"));
}

TEST(ObjectInfo, ShowsValuesInTheOperatorsUnitsAndOpensPicturesAndPanels)
{
    using enum UnitCategory;
    using enum UnitCode;
    // Depths and heights follow the setting: 3 fathoms are 18 ft or 5.4864 m, shown as 5.5m, and
    // 250 cm are 2.5 m or 8.2 ft. Text that is no number is passed through with the chosen unit
    // behind it. Fixed values ignore the setting and keep their text, comma included; an empty one
    // gets no unit, and an unknown unit code adds nothing.
    const struct {
        const wchar_t *value;
        UnitCategory category;
        UnitCode unit;
        const char *metric;
        const char *imperial;
    } cases[] = {
        {L"3", Depth, Fathom, "5.5m", "18.0ft"},
        {L"10", Depth, Metre, "10 m", "32.8 ft"},
        {L"10", Depth, Foot, "3.0m", "10ft"},
        {L"12.34", Height, Metre, "12.3 m", "40.5 ft"},
        {L"250", Height, Centimetre, "2.5 m", "8.2 ft"},
        {L"high", Height, Foot, "high m", "high ft"},
        {L"1,5", Fixed, Knot, "1,5 kn", "1,5 kn"},
        {L"", Fixed, Knot, "", ""},
        {L"35", Fixed, PerMille, "35‰", "35‰"},
        {L"7", Fixed, UnitCode(45), "7", "7"},
    };

    // The table is given just the address of this list, so it is declared before the harness and
    // destroyed after it.
    ObjInfoTableModel::Attributes attributes;
    Harness harness;
    ObjInfoTableModel &table = harness.model<ObjInfoTableModel>();
    for (const bool feet : {false, true}) {
        // The flag becomes 0 for metres and 1 for feet.
        settings::set(EcsSettings::UNITS_DEPTH, int(feet));
        settings::set(EcsSettings::UNITS_HEIGHT, int(feet));
        for (const auto &each : cases) {
            const auto [value, unit] = table.shownValueAndUnit({{}, each.value, {}, {}, each.category, each.unit});
            EXPECT_EQ(value + unit, QString(feet ? each.imperial : each.metric));
        }
    }

    // In a URL, # would begin a fragment, ? a query, and %20 would turn into a space. The picture
    // opens only if the path is escaped on its way to the page.
    const QString picture = harness.home() + "/a #1?%20.png";
    ASSERT_TRUE(harness.grab().save(picture));
    std::wstring panel = L"63230,Darwin,HW";
    // Three heading fields are followed by 13 pairs of direction and rate, for the hours -6 to +6.
    // The first pair is 100 and 0.0, the last 112 and 0.12, which is the "0.12kn" expected below.
    for (int hour = 0; hour < 13; ++hour)
        panel += L"," + std::to_wstring(100 + hour) + L",0." + std::to_wstring(hour);
    attributes = {{L"Picture", {}, picture.toStdWString(), AttributeKind::Picture},
                  {L"Stream", panel, {}, AttributeKind::TidalStreamPanel}};
    table.setAtt(&attributes);
    harness.showPage("common/qml/ObjectInfo/ExtendedInfoPage.qml");

    doubleClickText(harness, "Picture");
    harness.wheel(Harness::centerOf(harness.item("objectPicture")), 1);
    // One step of the wheel enlarges the picture by a tenth.
    EXPECT_NEAR(harness.item("objectPicture").property("zoom").toDouble(), 1.1, 1e-9);

    table.showAtt(1);
    harness.item("tidalPanel");
    EXPECT_THAT(harness.texts("tidalPanel"), IsSupersetOf({"Tidal Station: Darwin", "-6", "100°", "+6", "0.12kn"}));
}

} // namespace
