/*
 * Puts small made-up charts before the grounding check and compares what it reports, by class, by
 * name or by shape, with fixed expectations. A test that needs charts builds its cells, installs
 * them in the fixture's library and then asks, as a rule through check(), which hands back the
 * objects that the filters leave. The manager is constructed before a cell is installed, so the
 * tests rely on it seeing charts that come later.
 */
#include "PassageFixture.h"
#include "host/engine/safety/GroundCheckManager.h"

using namespace test;
using host::demo::Attributes;
using testing::ElementsAre;
using enum FeatureClassCodeEnum;

namespace {

using Objects = std::list<std::shared_ptr<IChartObject>>;

class GroundCheck : public testing::Test
{
protected:
    /// For a vessel that needs a depth of 4, a contour of 5 and a height of 12.
    Objects check(const host::demo::Path &zone, const GroundCheckFilterMap &filters = {})
    {
        auto parameters = std::make_shared<GroundingCheckParameters>();
        for (const host::demo::LatLon corner : zone)
            parameters->area.emplace_back(corner.latitude, corner.longitude);
        std::tie(parameters->safetyDepth, parameters->safetyContour, parameters->safetyHeight) = std::tuple(4, 5, 12);
        std::shared_ptr<IGroundingCheckResults> results;
        Objects objects;
        if (manager.checkArea(parameters, results)) {
            // The filters have to be applied before the objects are fetched, or the list would
            // still hold the groups that are switched off.
            results->applyFilters(filters);
            results->getObjects(objects);
        } else {
            // A refused zone gives the same empty list as a clear one. Without this failure, a
            // test that expects no hazards would pass on a zone that was never checked.
            ADD_FAILURE() << "the zone was refused";
        }
        return objects;
    }

    /// Tests each object as one path, closed only if it says so.
    static bool covers(const Objects &objects, const QGeoCoordinate &position)
    {
        // The ends are compared first because containsPoint() closes an open path by itself, and a
        // mere line would then seem to cover water. Each object has to yield at least one point
        // for front() and back().
        return std::ranges::any_of(objects, [&](const auto &object) {
            std::vector<QGeoCoordinate> points;
            object->getGeometry(points);
            return points.front() == points.back() &&
                   host::unwrappedPath(points).containsPoint(host::geodesy::lonLat(position), Qt::OddEvenFill);
        });
    }

    // Must stay above the manager, which is built from this library: members are initialised in
    // the order of their declaration.
    Charts charts;
    host::GroundCheckManager manager{charts.library.current()};
};

TEST_F(GroundCheck, ReportsWhatIsDangerousUnderAClassThatRaisesAnAlert)
{
    struct Case {
        const char *objectClass;
        Attributes attributes;
        FeatureClassCodeEnum reported;
    };
    // Limits are strict: a DRVAL1 of 5 equals the contour and is clear, while 4.5 is reported. A
    // value that is absent or empty counts as dangerous. One low clearance is enough, so 14 with
    // 11 fails a height of 12, and an opening bridge is judged by its closed 3, not by its open
    // 40.
    const Case cases[] = {
        {"DEPARE", {{"DRVAL1", 2}, {"DRVAL2", 10}}, DEPARE},
        {"DEPARE", {{"DRVAL1", 5}}, Unknown},
        {"DEPARE", {{"DRVAL1", ""}}, DEPARE},
        {"DRGARE", {{"DRVAL1", 4.5}}, DEPARE},
        {"UNSARE", {}, DEPARE},
        {"LNDARE", {}, LNDARE},
        {"SLCONS", {}, NavigationalDanger},
        {"PONTON", {}, NavigationalDanger},
        {"MORFAC", {{"CATMOR", 1}}, NavigationalDanger},
        {"OBSTRN", {{"CATOBS", 1}, {"VALSOU", 3.9}}, NavigationalDanger},
        {"OBSTRN", {{"VALSOU", 4}}, Unknown},
        {"WRECKS", {{"VALSOU", ""}}, WRECKS},
        {"WRECKS", {{"VALSOU", 4.5}}, Unknown},
        {"BRIDGE", {{"VERCLR", 12}}, Unknown},
        {"BRIDGE", {{"VERCCL", 3}, {"VERCOP", 40}}, BRIDGE},
        {"BRIDGE", {}, BRIDGE},
        {"CBLOHD", {{"VERCLR", 14}, {"VERCSA", 11}}, CBLOHD},
        {"NEWOBJ", {{"CLSNAM", "Virtual AtoN, Wreck Marking"}}, NavigationalDanger},
        {"RESARE", {}, RESARE},
        {"FAIRWY", {}, Unknown},
    };
    // The place follows from the item's address within the table, so a reference into the table is
    // needed, not a copy. The 20 cases lie one mile apart from -9.5 to 9.5, inside the cell's ten
    // miles. An area reaches 0.2 each way and its zone 0.1, so no zone meets a neighbour.
    const auto plot = [&](const Case &item, double marginNm) {
        const double eastNm = -9.5 + double(&item - cases);
        return patch(eastNm - marginNm, -marginNm, eastNm + marginNm, marginNm);
    };
    host::demo::CellBuilder cell = emptyCell();
    for (const Case &item : cases)
        cell.area(item.objectClass, plot(item, 0.2), item.attributes);
    // Of the three, only 3.9 is reported below: 4 equals the safety depth, and the depth of 1 lies
    // three miles east, outside the zone.
    cell.soundings({{spot(0, 5), 3.9}, {spot(0, 5.1), 4}, {spot(3, 5), 1}});
    charts.install(cell);

    for (const Case &item : cases) {
        // Stays Unknown where the check finds nothing, which is how the table marks a harmless
        // feature.
        FeatureClassCodeEnum code = Unknown;
        for (const auto &object : check(plot(item, 0.1)))
            object->getClassCode(code);
        EXPECT_EQ(code, item.reported) << item.objectClass << ", case " << &item - cases;
    }

    const Objects soundings = check(patch(-1, 4, 1, 6));
    ASSERT_EQ(soundings.size(), 1u);
    QString name;
    soundings.front()->getAttributeValueT(FeatureAttributeCodeEnum::HazardName, name);
    EXPECT_EQ(name, "Sounding, 3.9 m");
}

TEST_F(GroundCheck, EachGroupSwitchesOffItsOwnObjects)
{
    using enum GroundCheckFilters;
    host::demo::CellBuilder cell = emptyCell();
    // The letter becomes the object's INFORM, and the strings below are the sorted letters that
    // remain. "r" carries both a CATREA of 28 and a restriction, and goes with RESTRICTED_AREA
    // alone of the two groups, leaving "abcpx". AREAS_SPECIAL_CONDITIONS takes a, p and r
    // together.
    const std::tuple<const char *, const char *, Attributes> objects[] = {
        {"a", "RESARE", {{"RESTRN", "1,14"}}},
        {"b", "LNDARE", {}},
        {"c", "DEPARE", {}},
        {"p", "RESARE", {{"CATREA", 28}}},
        {"r", "RESARE", {{"CATREA", 28}, {"RESTRN", 7}}},
        {"x", "CBLARE", {}},
    };
    // Copied out of the constant table, since the name is added to the attributes.
    for (auto [name, objectClass, attributes] : objects) {
        attributes.emplace_back("INFORM", name);
        cell.area(objectClass, patch(0, 0, 1, 1), attributes);
    }
    charts.install(cell);

    const std::pair<GroundCheckFilters, const char *> cases[] = {
        {AREA_STOBEAVIODED, "bcprx"},      {NAVIGATIONAL_HAZARDS, "acprx"},           {SAFETY_CONTOUR, "abprx"},
        {RESTRICTED_AREA, "abcpx"},        {PARTICULARY_SENSITIVE_SEA_AREA, "abcrx"}, {PROTECTED_AREAS, "abcpr"},
        {AREAS_SPECIAL_CONDITIONS, "bcx"},
    };
    for (const auto &[group, left] : cases)
        EXPECT_EQ(namesOf(check(patch(-1, -1, 2, 2), {{group, false}})).join(""), left);
}

TEST_F(GroundCheck, NothingIsReportedInsideAHoleOrInsideARingOfBreakwaters)
{
    host::demo::CellBuilder cell = emptyCell();
    // The shoal is five miles square with two holes, one mile square and three miles by one,
    // parted by a strip from 2 to 3 north.
    cell.area("DEPARE", patch(0, 0, 5, 5), {{"DRVAL1", 0}}, {patch(1, 1, 2, 2), patch(1, 3, 4, 4)});
    host::demo::Path wall = patch(-5, -5, -4, -4);
    // Repeating the first corner closes the line. Reported as one closed path, it would make
    // covers() count the water inside the wall as dangerous.
    wall.push_back(wall.front());
    cell.line("SLCONS", wall);
    charts.install(cell);

    EXPECT_TRUE(check(patch(1.2, 1.2, 1.8, 1.8)).empty());
    // The edge at 4.5 cuts through the shoal, so its outline has to be cut and closed again with
    // both holes still left out.
    const Objects all = check(patch(-6, -6, 4.5, 4.5));
    for (const QGeoCoordinate &safe : {at(1.4, 1.5), at(1.6, 1.5), at(3, 3.5), at(-4.5, -4.4), at(-4.4, -4.5)})
        EXPECT_FALSE(covers(all, safe)) << qPrintable(safe.toString());
    // Two arms of one shoal, with nothing drawn between them along the zone's edge.
    EXPECT_EQ(check(patch(0.5, 1.2, 2.5, 1.8)).size(), 2u);
    // Leaving out the holes must not lose the shoal around them: (1.6, 2.5) lies in the strip
    // between the two.
    for (const QGeoCoordinate &shoal : {at(0.5, 0.5), at(1.6, 2.5), at(3, 1.5), at(4.2, 4.2)})
        EXPECT_TRUE(covers(all, shoal)) << qPrintable(shoal.toString());
}

TEST_F(GroundCheck, TheDetailedCellAnswersWhereItHasCoverageAndTheCoarseOneBeyond)
{
    host::demo::CellBuilder coarse = emptyCell({.name = "AA3COAST", .scale = 90000});
    coarse.area("DEPARE", patch(-5, -5, 5, 5), {{"DRVAL1", 0}, {"INFORM", "generalised shoal"}});
    coarse.point("WRECKS", spot(0, 0), {{"INFORM", "hidden"}});
    coarse.area("M_QUAL", patch(-5, -5, 5, 5), {{"CATZOC", 4}});
    host::demo::CellBuilder detailed;
    detailed.coverage(patch(-1, -1, 1, 1));
    detailed.area("DEPARE", patch(-1, -1, 1, 1), {{"DRVAL1", 10}});
    detailed.area("M_QUAL", patch(-1, -1, 1, 1), {{"CATZOC", 1}});
    charts.install(coarse);
    charts.install(detailed);

    // Reaches from the detailed cell, which ends at 1 mile north, into the coarse one. The coarse
    // wreck at the origin must stay hidden, and the coarse shoal must be cut at that border: clear
    // at 0.9, covered at 1.1.
    const Objects found = check(patch(-0.5, -0.5, 0.5, 2));
    EXPECT_THAT(namesOf(found), ElementsAre("generalised shoal"));
    EXPECT_FALSE(covers(found, at(0, 0.9)));
    EXPECT_TRUE(covers(found, at(0, 1.1)));

    // Seven miles north is still within the coarse cell but beyond its M_QUAL, which ends at five.
    // That and an invalid position both answer false with category 6.
    const std::tuple<QGeoCoordinate, bool, int> zones[] = {
        {at(0, 0), true, 1}, {at(0, 2), true, 4}, {at(0, 7), false, 6}, {{}, false, 6}};
    for (const auto &[position, isKnown, expected] : zones) {
        std::shared_ptr<IChartObject> zone;
        int category = 0;
        EXPECT_EQ(manager.getZoneOfConfidence(position, zone, category), isKnown);
        EXPECT_EQ(category, expected);
    }
}

TEST_F(GroundCheck, AZoneThatIsNoAreaIsRefusedRatherThanCalledSafe)
{
    std::shared_ptr<IGroundingCheckResults> results;
    auto parameters = std::make_shared<GroundingCheckParameters>();
    // The ring is closed, but its third corner is an invalid coordinate, which alone has to be
    // enough for a refusal.
    parameters->area = {at(0, 0), at(0, 1), {}, at(0, 0)};
    EXPECT_FALSE(manager.checkArea(parameters, results));
    EXPECT_FALSE(manager.checkArea(nullptr, results));
}

} // namespace
