/*
 * Asks the scene and its engine the questions a chart display puts to them: which cells cover a
 * place, what it is called, what lies in a rectangle and what a pick report says. Most tests begin
 * with installHarbour(), which installs the two overlapping cells AA4OUTER and AA5INNER and moves
 * the view to them; the expected answers come from the objects written there. Those on event marks
 * and edited vertices need no chart and fill a layer themselves. The helpers also expect each
 * query to succeed, so an empty result is told apart from a failed call.
 */
#include "SceneFixture.h"

#include "platform/engine/IChartObject.h"
#include "platform/engine/ISceneInfo.h"
#include "platform/engine/ISencManager.h"
#include "platform/engine/LogbookLayers.h"
#include "platform/engine/ObjectInspectorInfo.h"
#include "platform/engine/ToolLayers.h"

#include <QtMath>

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using Class = FeatureClassCodeEnum;

class Answers : public SceneFixture
{
protected:
    QStringList cellsAt(const std::vector<QGeoCoordinate> &points) const
    {
        ChartCells cells;
        EXPECT_TRUE(scene->getChartInfo()->getCellsAt(points, cells));
        QStringList names;
        // Appends an empty string first and lets getName() fill it in place.
        for (const auto &cell : cells)
            cell->getName(*names.insert(names.end(), {}));
        return names;
    }

    // The objects stay in picked, in the same order as the classes, so a test can read their
    // attributes afterwards. The next call replaces them.
    std::vector<Class> classesIn(const QGeoCoordinate &first, const QGeoCoordinate &second)
    {
        EXPECT_TRUE(scene->getObjectsInRect(first, second, picked));
        std::vector<Class> classes;
        for (const auto &object : picked)
            object->getClassCode(classes.emplace_back());
        return classes;
    }

    // Searches a square of about 42 m, its corners lying 30 m north-east and south-west of the
    // place. Just the top level of the report is searched, not the slaves. If the alias is absent
    // the result is an empty feature, whose object is unset.
    ObjectInspectorFeature inspect(const QGeoCoordinate &place, const std::wstring &alias) const
    {
        ObjectInspectorInfo info;
        EXPECT_TRUE(engine.getSencManager()->getObjectInspectorInfo(scene.get(), place.atDistanceAndAzimuth(30, 45),
                                                                    place.atDistanceAndAzimuth(30, 225), info));
        const auto found = std::ranges::find(info.features, alias, &ObjectInspectorFeature::alias);
        return found == info.features.end() ? ObjectInspectorFeature() : *found;
    }

    host::PickedObjects picked;
};

// An absent attribute comes back empty rather than failing. A test that expects an empty field
// should therefore also check one that is filled, as is done for the wreck's text.
ObjectInspectorFeatureAttribute attributeOf(const ObjectInspectorFeature &feature, const std::wstring &name)
{
    const auto found = std::ranges::find(feature.attributes, name, &ObjectInspectorFeatureAttribute::name);
    return found == feature.attributes.end() ? ObjectInspectorFeatureAttribute() : *found;
}

TEST_F(Answers, TellWhichCellIsInUseAndWhatThePlaceIsCalled)
{
    installHarbour();
    const auto info = scene->getChartInfo();
    // Where both cells cover the place, the one with the more detailed scale comes first.
    EXPECT_THAT(cellsAt({kBuoy}), ElementsAre("AA5INNER", "AA4OUTER"));
    EXPECT_THAT(cellsAt({{10.15, 20.15}}), ElementsAre("AA4OUTER"));
    EXPECT_THAT(cellsAt({{0, 0}}), IsEmpty());
    // Without points the answer is not empty: in the view that installHarbour() leaves, it is the
    // inner cell alone.
    EXPECT_THAT(cellsAt({}), ElementsAre("AA5INNER"));
    EXPECT_FALSE(info->containsPosition({0, 0}));

    double figure = 0;
    EXPECT_TRUE(scene->getBestScale(figure));
    EXPECT_EQ(figure, 10000);
    scene->setScale(5000);
    EXPECT_TRUE(info->getOverScale(kBuoy, figure));
    // The inner cell is made for 10000 and shown at 5000, which gives 2. Dividing by the cosine of
    // the latitude, about 0.985, makes it 2.03.
    EXPECT_NEAR(figure, 2 / std::cos(qDegreesToRadians(10.05)), 0.001);

    QString name;
    // The buoy lies in both sea areas, and the small Inner Basin wins over the Great Bay around
    // it. The flag asks for the national name.
    EXPECT_TRUE(info->getAreaName(false, kBuoy, name) && name == "Inner Basin") << qPrintable(name);
    EXPECT_TRUE(info->getAreaName(true, kBuoy, name) && name == "Bassin") << qPrintable(name);
    // A place without a name is no failure, but the string must be emptied, as it still holds
    // "Bassin".
    EXPECT_TRUE(info->getAreaName(true, {10.15, 20.15}, name) && name.isEmpty()) << qPrintable(name);

    DistanceMarkInfo mark;
    ASSERT_TRUE(info->getDistanceMark({10.089, 20.09}, mark));
    EXPECT_EQ(mark.name, L"Bridge");
    // The mark lies 0.001 degrees of latitude further north, about 110.6 m here.
    EXPECT_NEAR(mark.distance, 110.6, 0.1);
    // Too far from a mark the call still succeeds, with the distance set back to 0.
    EXPECT_TRUE(info->getDistanceMark(kBuoy, mark) && mark.distance == 0);

    ChartCells cells;
    info->getCellsAt({kBuoy}, cells);
    ASSERT_TRUE(engine.getSencManager()->hideCells({cells.front()}));
    EXPECT_THAT(cellsAt({kBuoy}), ElementsAre("AA4OUTER"));
}

TEST_F(Answers, PickReportDecodesValuesAndOpensOnlyTheCellsOwnFiles)
{
    installHarbour();
    const ObjectInspectorFeature buoy = inspect(kBuoy, L"BOYLAT");
    // The chart holds the codes "3,1"; the names keep that order.
    EXPECT_EQ(attributeOf(buoy, L"Colour").value, L"red, white");
    const ObjectInspectorFeatureAttribute note = attributeOf(buoy, L"Textual description");
    EXPECT_EQ(note.kind, AttributeKind::TextFile);
    EXPECT_EQ(readFile(QString::fromStdWString(note.filePath)), "\xC1\xF3\xE9");

    // Must hold before the next line, because at() throws if there is no such slave.
    ASSERT_EQ(buoy.slaves.count(L"LIGHTS"), 1u);
    EXPECT_EQ(attributeOf(buoy.slaves.at(L"LIGHTS").at(0), L"Height").unitCategory, UnitCategory::Height);
    EXPECT_FALSE(inspect(kBuoy, L"LIGHTS").object) << "a slave is listed under its master only";

    const ObjectInspectorFeature wreck = inspect(kWreck, L"WRECKS");
    EXPECT_EQ(attributeOf(wreck, L"Value of sounding").unitCategory, UnitCategory::Depth);
    // The wreck's text names a file in the other cell's folder. The value is shown as it was
    // written, but no path is given to open.
    EXPECT_EQ(attributeOf(wreck, L"Textual description").value, L"../AA4OUTER/AA4OUTER.000");
    EXPECT_EQ(attributeOf(wreck, L"Textual description").filePath, L"");
}

TEST_F(Answers, ObjectsInARectangleAreTheLayersItemsAndThenTheCharts)
{
    installHarbour();
    auto &markers = dynamic_cast<IMarkersLayer &>(*scene->getLayer(Layer::Markers));
    markers.setMarkers({}, {{3, kBuoy}, {4, {-20, -179.9999}}});

    const QGeoCoordinate northWest(10.0502, 20.0548), southEast(10.0498, 20.0552);
    const std::vector<Class> classes = classesIn(northWest, southEast);
    EXPECT_EQ(classesIn(southEast, northWest), classes);
    EXPECT_THAT(classes, testing::IsSupersetOf({Class::BOYLAT, Class::LIGHTS, Class::DEPARE}));
    ASSERT_EQ(classes.front(), Class::UserMarker);
    int number = 0;
    EXPECT_TRUE(picked.front()->getAttributeValueT(FeatureAttributeCodeEnum::MarkNumber, number) && number == 3);

    // The two corners are 0.02 degrees apart across the date line, and marker 4 lies between them.
    // Taken the long way round, the rectangle would miss it.
    const QGeoCoordinate beforeTheDateLine(-20.01, 179.99), afterIt(-19.99, -179.99);
    EXPECT_THAT(classesIn(afterIt, beforeTheDateLine), ElementsAre(Class::UserMarker));
    markers.setVisible(false);
    EXPECT_THAT(classesIn(afterIt, beforeTheDateLine), IsEmpty());
}

TEST_F(Answers, EventMarksFollowTheirDisplayGroup)
{
    LogRecordOperationalMark mark;
    mark.lat = 5;
    mark.lon = 6;
    dynamic_cast<IEventMarksLayer &>(*scene->getLayer(Layer::EventMarks)).setMarks({mark});
    EXPECT_THAT(classesIn({5.1, 5.9}, {4.9, 6.1}), ElementsAre(Class::EventMark));
    EXPECT_TRUE(scene->setDisplayGroupVisibility("layer_Eventmarks", false));
    EXPECT_THAT(classesIn({5.1, 5.9}, {4.9, 6.1}), IsEmpty());
}

TEST_F(Answers, EditedVerticesArePickedByTheirPresentIndex)
{
    auto &layer = dynamic_cast<IGeometryEditLayer &>(*scene->getLayer(Layer::GeometryEdit));
    // Setting the point just past the end appends it, and setting an existing one replaces it,
    // which leaves (1, 1) and (3, 3). The insertion then moves both up by one.
    EXPECT_TRUE(layer.setPoint(0, {1, 1}) && layer.setPoint(1, {2, 2}) && layer.setPoint(1, {3, 3}));
    EXPECT_TRUE(layer.insertVertex(0, {0, 0}));
    // With three vertices, index 4 would leave a gap and 3 does not exist yet. An invalid
    // coordinate is refused as well.
    EXPECT_FALSE(layer.setPoint(4, {5, 5}) || layer.moveVertex(3, {5, 5}) || layer.moveVertex(0, {}) ||
                 layer.removeVertex(3));

    ASSERT_THAT(classesIn({2.9, 2.9}, {3.1, 3.1}), ElementsAre(Class::GeometryVertex));
    QVariantList index;
    picked.front()->getAttributeValueT(FeatureAttributeCodeEnum::ItemIndex, index);
    // The vertex was set as number 1 and must be reported as 2 after the insertion before it.
    EXPECT_THAT(index, ElementsAre(2));
}

} // namespace
