/*
 * Checks a scene item through a real QQuickWindow, reading the effect of each change from grabbed
 * pixels or from the item's signals. The fixture hands the item the same scene that the test
 * holds, so a test changes the scene directly and then looks at the window. Grabbing before
 * finishPainting() shows what becomes of the picture already there, and grabbing after it shows
 * the settled one. Changes that the item holds back are released by moving the test clock on.
 */
#include "SceneFixture.h"

#include "host/engine/scene/SceneFBO.h"
#include "platform/engine/IOwnShipManager.h"
#include "platform/support/Clock.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <thread>

namespace {

using namespace test;
using host::Colour;

/// A scene item in a window of its own, with an unused strip to its left.
class SceneItem : public SceneFixture
{
protected:
    static constexpr int kStripWidth = 50;

    SceneItem()
    {
        // The factory has to be in place before item.init(), so that the item works on the scene
        // that the fixture's tests change.
        host::SceneFBO::setSceneFactory([this] { return scene; });
        window.setColor(Qt::red);
        window.resize(kStripWidth + 600, 400);
        item.setX(kStripWidth);
        item.setSize({600, 400});
        item.init(nullptr);
    }

    // The factory captures this fixture, so it must not stay installed once the fixture is gone.
    ~SceneItem() override { host::SceneFBO::setSceneFactory({}); }

    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        finishPainting();
    }

    // A failed assertion in here leaves only this helper; the calling test goes on and its own
    // checks run as well.
    void finishPainting()
    {
        ASSERT_TRUE(waitFor([this] { return item.isSettled(); }));
    }
    // Takes x in the item's coordinates and adds the strip, so x = -1 reads the strip's last
    // column, which must keep the window's red.
    QColor colourAt(int x, int y) { return window.grabWindow().pixelColor(kStripWidth + x, y); }
    QColor colour(Colour token) const { return scene->settings().colour(token); }

    // The window must be declared before the item: the item is parented to the window's content
    // item, and members are destroyed in reverse order, so the item goes first.
    QQuickWindow window;
    host::SceneFBO item{window.contentItem()};
};

TEST_F(SceneItem, ShowsEveryChangeAndMovesTheOldPictureMeanwhile)
{
    installHarbour();
    show();
    EXPECT_EQ(colourAt(-1, 30), Qt::red);
    EXPECT_EQ(colourAt(200, 30), colour(Colour::LANDA));
    EXPECT_EQ(colourAt(400, 30), colour(Colour::DEPDW));

    // No event is processed between these changes and the grabs, so no new picture can have arrived.
    scene->setRotation(-90);
    // Rotation -90 puts east at the top. The land in the west half then fills the bottom of the
    // item, so y = 30 is water and y = 370 is land.
    EXPECT_EQ(colourAt(200, 30), colour(Colour::DEPDW));
    EXPECT_EQ(colourAt(400, 370), colour(Colour::LANDA));
    scene->setCenter({0, 0});
    EXPECT_EQ(colourAt(300, 200), colour(Colour::NODTA));

    scene->setCenter({10.02, 20.02});
    scene->setDisplayParameter(DisplayParameter::Palette, 2);
    finishPainting();
    EXPECT_EQ(colourAt(300, 200), colour(Colour::LANDA));

    // Radar mode takes the chart's land away and the layer below brings it back. No
    // finishPainting() comes between, so both must already show in the next grab.
    scene->setSceneParameter(PortrayalParameterScene::PP_RadarMode, true);
    EXPECT_EQ(colourAt(300, 200), colour(Colour::DEPDW));
    scene->getLayer(Layer::RadarModeChart)->setVisible(true);
    EXPECT_EQ(colourAt(300, 200), colour(Colour::LANDA));
}

TEST_F(SceneItem, DrawsTheShipFromAnyThreadAndNoFrameWhenNothingMoved)
{
    installHarbour();
    engine.getOwnShipManager()->setScenes({scene.get()});
    const auto ship = engine.getOwnShipManager()->getOwnShip(0).lock();
    scene->setSceneParameter(PortrayalParameterScene::PP_OwnShipHeadingLine, true);
    scene->setCenter({10.02, 20.08});
    show();
    const auto report = [&](double heading) {
        std::jthread([&] {
            // The ship sits at the scene's centre, item pixel (300, 200). With heading 90 its line
            // runs to the right along y = 200 and covers x = 590; with a NaN heading there is no
            // line and the water shows again.
            ship->setPosition({10.02, 20.08});
            ship->setAttribute(VesselAttributeCode::Heading, heading);
            ship->setAttribute(VesselAttributeCode::SpeedOverGround, qQNaN());
        }).join();
        settle();
        finishPainting();
    };

    report(90);
    EXPECT_NE(colourAt(590, 200), colour(Colour::DEPDW));
    report(qQNaN());
    EXPECT_EQ(colourAt(590, 200), colour(Colour::DEPDW));

    // This repeated report uses up any frame still due from the earlier change, so that the spy
    // counts only what the next identical report causes.
    report(qQNaN());
    QSignalSpy frames(&window, &QQuickWindow::afterAnimating);
    report(qQNaN());
    EXPECT_EQ(frames.count(), 0);
}

TEST_F(SceneItem, ReportsTheScaleAtTheFirstFrameAndTheLastCentreOfADrag)
{
    QSignalSpy scales(&item, &host::SceneFBO::sceneScaleChanged);
    QSignalSpy centres(&item, &host::SceneFBO::sceneCenterChanged);
    item.setSceneScale(25000);
    EXPECT_EQ(scales.count(), 0);
    show();
    ASSERT_TRUE(waitFor([&] { return scales.count() > 0; }));
    EXPECT_EQ(scales.takeFirst().first(), 25000);
    // takeFirst() has removed the one scale signal, so a sum of 0 means that the scale was
    // reported once and the centre not at all.
    EXPECT_EQ(scales.count() + centres.count(), 0);

    for (int step = 1; step <= 20; ++step)
        item.setGeoCenter(step, 0);
    // The first of the 20 steps is reported at once. The other 19 are held until the test clock
    // moves on and then come as a single signal.
    EXPECT_EQ(centres.count(), 1);
    support::Clock::advance(1000);
    EXPECT_EQ(centres.count(), 2);
    EXPECT_EQ(scales.count(), 0);
}

TEST_F(SceneItem, PassesOnMovesOnlyWhileSomethingIsHeldAndMoves)
{
    std::vector<QEvent::Type> events;
    item.setMouseEventHandler([&](IScene *, QMouseEvent *event) { events.push_back(event->type()); });
    item.setTouchEventHandler([&](IScene *, QTouchEvent *event) { events.push_back(event->type()); });
    show();

    QTest::mouseMove(&window, {100, 100});
    QTest::mousePress(&window, Qt::RightButton, {}, {100, 100});
    QTest::mouseMove(&window, {120, 100});
    QTest::mouseRelease(&window, Qt::RightButton, {}, {120, 100});

    QTouchDevice *screen = QTest::createTouchDevice();
    QTest::touchEvent(&window, screen).press(0, {200, 200}, &window);
    // The first move stays at x = 200, where the finger already is, and must not be passed on;
    // only the step to 230 counts, hence one TouchUpdate below.
    for (const int x : {200, 230}) {
        QTest::touchEvent(&window, screen).move(0, {x, 200}, &window);
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped); // Qt delivers touch updates with the next frame
        window.update();
        ASSERT_TRUE(waitFor([&] { return frames.count() > 0; }));
    }
    QTest::touchEvent(&window, screen).release(0, {230, 200}, &window);

    EXPECT_THAT(events, testing::ElementsAre(QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease,
                                             QEvent::TouchBegin, QEvent::TouchUpdate, QEvent::TouchEnd));
}

} // namespace
