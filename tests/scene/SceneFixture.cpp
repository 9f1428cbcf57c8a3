/*
 * Builds the chart world the scene tests run in. writeHarbourCharts() writes two cells into a
 * folder, and installHarbour() installs them from there and moves the view to them; the
 * constructor by itself prepares a scene without charts. The tests expect exact names, scales and
 * positions from these cells, so a change here changes their answers.
 */
#include "SceneFixture.h"

namespace test {

using host::demo::box;
using host::demo::CellBuilder;

void writeHarbourCharts(const QString &folder)
{
    CellBuilder approach({.name = "AA4OUTER", .scale = 50000});
    // Reaches beyond the harbour cell on all sides, so some places are covered by both cells and
    // others by this one alone.
    approach.coverage(box(9.9, 19.9, 10.2, 20.2));
    approach.area("DEPARE", box(9.9, 19.9, 10.2, 20.2), {{"DRVAL1", 50}, {"DRVAL2", 100}});
    approach.write(folder.toStdString() + "/AA4OUTER");

    CellBuilder harbour({.name = "AA5INNER", .scale = 10000, .edition = 3});
    harbour.coverage(box(10, 20, 10.1, 20.1));
    harbour.area("LNDARE", box(10, 20, 10.1, 20.05));
    harbour.area("DEPARE", box(10, 20.05, 10.1, 20.1), {{"DRVAL1", 50}, {"DRVAL2", 100}});
    harbour.area("SEAARE", box(10, 20.05, 10.1, 20.1), {{"OBJNAM", "Great Bay"}});
    // Lies inside the Great Bay, so that a place can have two names to choose from.
    harbour.area("SEAARE", box(10.04, 20.05, 10.06, 20.06), {{"OBJNAM", "Inner Basin"}, {"NOBJNM", "Bassin"}});
    harbour.point("DISMAR", {10.09, 20.09}, {{"OBJNAM", "Bridge"}});
    harbour.point("WRECKS", {kWreck.latitude(), kWreck.longitude()},
                  {{"VALSOU", 10.0}, {"TXTDSC", "../AA4OUTER/AA4OUTER.000"}});

    const host::demo::LatLon place{kBuoy.latitude(), kBuoy.longitude()};
    const auto buoy =
        harbour.point("BOYLAT", place, {{"OBJNAM", "No 2"}, {"COLOUR", "3,1"}, {"TXTDSC", "AA5NOTE.TXT"}});
    // Makes the light a slave of the buoy, at the same position, so a report lists it under the
    // buoy.
    harbour.attach(buoy, harbour.point("LIGHTS", place, {{"COLOUR", "3"}, {"HEIGHT", 4.25}}));
    harbour.textFile("AA5NOTE.TXT", "\xC1\xF3\xE9"); // "Буй" in Windows-1251
    harbour.write(folder.toStdString() + "/AA5INNER");
}

SceneFixture::SceneFixture()
{
    scene->setDisplay({1000, 800}, 4000);
    // The tests fetch layers by their number and cast them at once, so each has to exist
    // beforehand.
    for (int index = 0; index < kLayerCount; ++index)
        scene->createCustomLayer(Layer(index));
}

void SceneFixture::installHarbour()
{
    writeHarbourCharts(folder.filePath("source"));
    // A failed assertion leaves this function but not the test that called it, which then runs on
    // with the view unmoved.
    for (const host::CellInstallation &result : engine.library().installFolder(folder.filePath("source")))
        ASSERT_TRUE(result.record) << qPrintable(result.error);
    scene->setCenter(kHarbourMiddle);
    scene->setScale(10000);
}

} // namespace test
