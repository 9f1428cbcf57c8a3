/*
 * Tests what the engine derives from the ship's position: the anchor alarm, the way back to an
 * overboard mark and the past track. The first needs a scene, because the watch is set through
 * scene parameters and the ship reads them at each position; the others work on plain objects.
 * Lost positions, given as an empty coordinate, appear in all three and must give no alarm, no
 * bearing and a break in the track.
 */
#include "SceneFixture.h"

#include "host/engine/layers/OverlayCanvas.h"
#include "host/engine/ownship/OwnShipManager.h"
#include "host/engine/ownship/PastTrack.h"
#include "platform/engine/IOwnShipManager.h"

namespace {

using OwnShips = test::SceneFixture;
using enum PortrayalParameterScene;

TEST_F(OwnShips, AnchorAlarmIsCurrentRightAfterEachPosition)
{
    IOwnShipManager &manager = *engine.getOwnShipManager();
    manager.setScenes({scene.get(), nullptr});
    const auto ship = manager.getOwnShip(IOwnShipManager::kMainShip).lock();
    const QGeoCoordinate anchor(54, 10);
    // The state is read straight after the position is set, with no waiting in between, so the
    // alarm has to be worked out within setPosition().
    const auto alarmsAt = [&](const QGeoCoordinate &position) {
        ship->setPosition(position);
        return ship->getAnchorAlarmState();
    };

    scene->setSceneParameter(PP_AnchorWatchRadius, 100);
    scene->setSceneParameter(PP_AnchorWatchLatitude, anchor.latitude());
    scene->setSceneParameter(PP_AnchorWatchLongitude, anchor.longitude());
    // The ship is thousands of kilometres from the anchor, but without PP_AnchorWatch the radius
    // and position set above have no effect.
    EXPECT_FALSE(alarmsAt({0, 0})) << "no watch is set";

    scene->setSceneParameter(PP_AnchorWatch, true);
    EXPECT_FALSE(alarmsAt(anchor.atDistanceAndAzimuth(98, 90)));
    // The radius is 100 m, so 98 m is still inside and 102 m is out. The lost position that
    // follows ends the alarm.
    EXPECT_TRUE(alarmsAt(anchor.atDistanceAndAzimuth(102, 90)));
    EXPECT_FALSE(alarmsAt({}));

    scene.reset();
    // The watch was on and the ship is far away, but with the scene gone there is nothing to
    // compare with, and the call must still work.
    EXPECT_FALSE(alarmsAt({0, 0})) << "the ship outlives the scene";
}

// The distances are rounded: 1855.3 m is 1.0018 NM, shown as 1.00, and 1842.9 m is 1.84 km. The
// short one, 111.3 m, changes to the small unit: 111 m, or 0.60 cables of 185.2 m. Without a
// ship's position just the title remains.
TEST(OverboardMark, ReadsTheWayBackFromTheShipInTheSceneUnits)
{
    // An arc minute of the equator is 1855.3 m, one of the meridian there 1842.9 m, and a thousandth of a degree of
    // the equator 111.3 m, on the WGS 84 ellipsoid.
    const struct {
        QGeoCoordinate ship;
        QGeoCoordinate mark;
        bool metric;
        const char *readout;
    } cases[] = {
        {{0, 0}, {0, 1 / 60.0}, false, "POB\n090.0° T   1.00 NM"},
        {{1 / 60.0, 0}, {0, 0}, true, "POB\n180.0° T   1.84 km"},
        {{0, 0.001}, {0, 0}, false, "POB\n270.0° T   0.60 cbl"},
        {{0, 0.001}, {0, 0}, true, "POB\n270.0° T   111 m"},
        {{}, {0, 0}, false, "POB"},
    };
    for (const auto &[ship, mark, metric, readout] : cases) {
        host::PortrayalSettings settings;
        settings.setDisplayParameter(DisplayParameter::DistanceUnit, int(metric));
        settings.setDisplayParameter(DisplayParameter::SmallDistanceUnit, int(metric));
        QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        const host::Viewport viewport;
        const host::OverlayCanvas canvas(painter, viewport, settings);
        EXPECT_EQ(host::overboardReadout(ship, mark, canvas), QString::fromUtf8(readout)) << readout;
    }
}

TEST(PastTrack, BreaksAtLostAndImpossibleFixesAndForgetsAfterADay)
{
    host::PastTrack track;
    // Reduces each run to its first and last second, which is enough to see where the track
    // breaks.
    const auto runs = [&](qint64 sinceS) {
        std::vector<std::pair<qint64, qint64>> spans;
        for (const host::PastTrack::Run &run : track.since(sinceS * 1000))
            spans.emplace_back(run.front().timeMs / 1000, run.back().timeMs / 1000);
        return spans;
    };
    // One fix a second, moving east by 0.00005 degrees, about 3.3 m at latitude 54, so no step
    // within a run is too large.
    const auto sail = [&](qint64 fromS, qint64 toS, double latitude) {
        for (qint64 second = fromS; second <= toS; ++second)
            track.add({latitude, second * 5e-5}, second * 1000);
    };
    using testing::Pair;

    sail(0, 0, 20); // the position that was stored at the last exit
    // The jump of 34 degrees in one second is impossible, so the stored position stays a run of
    // its own.
    sail(1, 63, 54);
    track.add({}, 64'000);
    sail(70, 102, 54);
    EXPECT_THAT(runs(0), testing::ElementsAre(Pair(0, 0), Pair(1, 63), Pair(70, 102)));
    // A start inside a run cuts it there instead of leaving it out or returning the whole run.
    EXPECT_THAT(runs(80), testing::ElementsAre(Pair(80, 102)));

    sail(103, 90'000, 54);
    // A day has 86,400 seconds, so at 90,000 the track begins at 3600. The earlier breaks have
    // been dropped with the old fixes.
    EXPECT_THAT(runs(0), testing::ElementsAre(Pair(3600, 90'000)));
}

} // namespace
