/*
 * Drives the overview chart with one of two behaviours, following the ship or acting as a loupe,
 * held in a member pointer that is null when the chart rests. The window's state and the tracking
 * setting choose the behaviour, and exec runs it at each change of the ship's course, heading or
 * position.
 */
#include "chart/motion/OverviewSceneMotionModeStrategy.h"

#include "chart/QRVWindow.h"
#include "chart/SceneAccess.h"
#include "chart/motion/MotionGeometry.h"
#include "chart/states/StateMachine.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "ownship/vessel/OwnShip.h"
#include "settings/Settings.h"

#include <cmath>

namespace qorvanta::ecs::gui {

using settings::EcsSettings;
using vessel::OwnShip;

namespace {

constexpr int kLoupeDisplayMode = 5;
constexpr const char *kGroupsHiddenInLoupe[] = {"viewing_group.21040", "viewing_group.21030", "viewing_group.31010",
                                                "viewing_group.31011", "viewing_group.31030", "texts.51"};

// For places that need some rotation even without a course. ownship_track checks the course itself
// and ends tracking instead.
double courseOrNorth(const OwnShip &ship)
{
    return std::isnan(ship.cog()) ? 0 : ship.cog();
}

} // namespace

OverviewSceneMotionModeStrategy::OverviewSceneMotionModeStrategy(ISDKScene *scene, QObject *parent)
    : QObject(parent), m_scene(scene)
{
    ECS_REQUIRE(m_scene, "Failed execution motion mode strategy, scene is nullptr", return);
    GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui is nullptr", return);
    const QRVWindow *window = gui->getWindow(0);
    ECS_REQUIRE(window, "window is nullptr", return);
    connect(window->stateMachine(), &StateMachine::stateChanged, this,
            &OverviewSceneMotionModeStrategy::onStateChanged);
    // Sets the offset that ownship_track uses, so that tracking does not have to wait for a first
    // resize.
    sceneResized();

    if (settings::get(EcsSettings::OVERVIEW_OWNSHIP_TRACKING_ENABLED).toBool())
        turnOnTrack();
    settings::watch({EcsSettings::OVERVIEW_OWNSHIP_TRACKING_ENABLED}, this, [this](const QVariant &value) {
        if (value.toBool())
            turnOnTrack();
        else
            resetOverview();
    });

    const OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship is nullptr", return);
    connect(ship, &OwnShip::cogChanged, this, &OverviewSceneMotionModeStrategy::exec);
    connect(ship, &OwnShip::hdgChanged, this, &OverviewSceneMotionModeStrategy::exec);
    connect(ship, &OwnShip::positionChanged, this, &OverviewSceneMotionModeStrategy::exec);
}

void OverviewSceneMotionModeStrategy::sceneResized()
{
    // A third of the height below the centre leaves most of the view ahead of the ship.
    if (const FoundScene scene = findScene(kOverviewScene, "scene is nullptr", nullptr))
        m_offset = QPoint(0, int(-scene.item->height() / 3));
}

// Each state other than Loupe ends the running behaviour, tracking included, and turns the chart
// back to north.
void OverviewSceneMotionModeStrategy::onStateChanged(StateType state)
{
    if (state != StateType::Loupe)
        return resetOverview();
    m_scene->setDisplayParameter(DisplayParameter::Mode, kLoupeDisplayMode);
    for (const char *group : kGroupsHiddenInLoupe)
        m_scene->setDisplayGroupVisibility(group, false);
    m_currentBehaviour = &OverviewSceneMotionModeStrategy::loupe;
}

void OverviewSceneMotionModeStrategy::exec()
{
    // Null is the resting state, not an error, so nothing is logged.
    if (!m_currentBehaviour)
        return;
    const OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship is nullptr", return);
    (this->*m_currentBehaviour)(*ship);
}

void OverviewSceneMotionModeStrategy::turnOnTrack()
{
    const OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship is nullptr", return);
    // Without a valid position the behaviour stays as it was.
    if (!ship->position().isValid())
        return;
    // Puts the ship in the centre at first; the offset comes in with the next exec.
    m_scene->setCenter(ship->position());
    m_scene->setRotation(-courseOrNorth(*ship));
    m_currentBehaviour = &OverviewSceneMotionModeStrategy::ownship_track;
}

void OverviewSceneMotionModeStrategy::resetOverview()
{
    m_scene->setRotation(0);
    m_currentBehaviour = nullptr;
}

void OverviewSceneMotionModeStrategy::ownship_track(const OwnShip &ship)
{
    const double course = ship.cog();
    // A lost course switches the setting itself off, so the setting does not claim a tracking that
    // has stopped. Leaving here also keeps NaN out of the rotation.
    if (std::isnan(course)) {
        settings::set(EcsSettings::OVERVIEW_OWNSHIP_TRACKING_ENABLED, false);
        return;
    }
    m_scene->setRotation(-course);
    // The rotation is read back after setting it, so the offset fits the chart as it will stand
    // after the turn: with course 90 and -80 still reported, 10 degrees are added.
    holdAtOffset(*m_scene, ship.position(), m_offset, pendingRotation(course, m_scene->getRotation()));
}

// Only turns the chart; the centre is not touched here.
void OverviewSceneMotionModeStrategy::loupe(const OwnShip &ship)
{
    m_scene->setRotation(-courseOrNorth(ship));
}

} // namespace qorvanta::ecs::gui
