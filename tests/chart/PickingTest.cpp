/*
 * Checks which of the objects found under a click are offered in the menu, and under what label,
 * using made-up objects that need no window or chart.
 */
#include "chart/states/PickedObjects.h"
#include "support/MadeUpObject.h"
#include "support/TestSupport.h"

using namespace qorvanta::ecs::gui;
using test::MadeUpObject;
using Class = FeatureClassCodeEnum;
using enum FeatureAttributeCodeEnum;

namespace {

ChartObjectPtr object(SourceKind source, Class code, MadeUpObject::Attributes attributes = {})
{
    return std::make_shared<MadeUpObject>(code, MadeUpObject::Points(), std::move(attributes), source);
}

} // namespace

TEST(Picking, MenuOffersOnlyWhatAClickCanActOn)
{
    // Three of the eight must drop out: the light from the chart, the user marker, although it has
    // a number, and the track point without an index.
    ChartObjectList found = {
        object(SourceKind::Chart, Class::LIGHTS),
        object(SourceKind::CustomLayer, Class::PointOfInterest, {{MarkNumber, 7}}),
        object(SourceKind::CustomLayer, Class::PointOfInterest, {{MarkNumber, 8}, {MarkName, "Reef"}}),
        object(SourceKind::CustomLayer, Class::UserMarker, {{MarkNumber, 1}}),
        object(SourceKind::CustomLayer, Class::LastAlert),
        object(SourceKind::Mariner, Class::EventMark, {{EventNumber, 3}}),
        object(SourceKind::Mariner, Class::TrackPoint),
        object(SourceKind::Mariner, Class::TrackPoint, {{ItemIndex, QVariantList{12}}}),
    };
    QStringList labels;
    for (const ChartObjectPtr &selectable : selectableObjects(found))
        labels << menuLabel(*selectable);
    // A name takes the place of the number, as with "POI Reef". Labels ending in a number from an
    // attribute may carry a trailing space.
    EXPECT_THAT(labels, testing::ElementsAre("POI 7 ", "POI Reef", "Alert", "Event 3 ", "Track point 12"));

    // One unknown chart object empties the whole selection, including the five that were offered
    // before.
    found.push_back(object(SourceKind::Chart, Class::Unknown));
    EXPECT_TRUE(selectableObjects(found).empty());
}
