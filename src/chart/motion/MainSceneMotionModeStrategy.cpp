/*
 * Turns and places the main chart each time the ship's course, heading or position changes.
 * Settings arrive through onSettingChanged, both at construction and later, and selectStrategy
 * turns motion mode and orientation into one member function that exec calls. Each such function
 * first orders a rotation and then decides about the centre; in relative motion the part of the
 * turn still outstanding is passed on to the geometry helpers. A changed setting does not move the
 * chart by itself but takes effect at the next ship signal.
 */
#include "chart/motion/MainSceneMotionModeStrategy.h"

#include "chart/SceneAccess.h"
#include "chart/motion/MotionGeometry.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "ownship/vessel/OwnShip.h"
#include "routes/VoyageProcessor.h"
#include "routes/editing/RoutesEditModel.h"
#include "settings/Settings.h"

#include <cmath>

namespace qorvanta::ecs::gui {

using settings::EcsSettings;
using vessel::OwnShip;

// What one exec call knows of the ship, read once so that turning and placing work from the same
// values. The direction is the heading, or the course when there is no heading.
struct MainSceneMotionModeStrategy::Ship {
    QGeoCoordinate position;
    double direction = 0;
};

MainSceneMotionModeStrategy::MainSceneMotionModeStrategy(ISDKScene *scene, QObject *parent)
    : QObject(parent), m_scene(scene)
{
    const EcsSettings *store = settings::store<EcsSettings>();
    ECS_REQUIRE(store, "ecs settings is nullptr", return);
    // Seeds the members through the same path as later changes. The first pass selects with the
    // motion mode still 0; the later ones select again, so the last selection uses all the values.
    for (const EcsSettings::Key setting :
         {EcsSettings::CHART_ORIENTATION, EcsSettings::MOTION_MODE, EcsSettings::FIXING_POSITION_X,
          EcsSettings::FIXING_POSITION_Y, EcsSettings::RESET_DISPLAY_HDG_STAB_DEVIATION,
          EcsSettings::RESET_DISPLAY_EDGE_PERCENT, EcsSettings::OWNSHIP_TRACKING_ENABLED})
        onSettingChanged(setting, store->getSetting(setting));
    connect(store, &EcsSettings::settingChanged, this, &MainSceneMotionModeStrategy::onSettingChanged);

    const OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship is nullptr", return);
    connect(ship, &OwnShip::cogChanged, this, &MainSceneMotionModeStrategy::exec);
    connect(ship, &OwnShip::hdgChanged, this, &MainSceneMotionModeStrategy::exec);
    connect(ship, &OwnShip::positionChanged, this, &MainSceneMotionModeStrategy::exec);
}

void MainSceneMotionModeStrategy::onSettingChanged(EcsSettings::Key setting, const QVariant &value)
{
    switch (setting) {
    case EcsSettings::CHART_ORIENTATION:
        m_chartOrientation = value.toInt();
        selectStrategy();
        break;
    case EcsSettings::MOTION_MODE:
        m_motionMode = value.toInt();
        selectStrategy();
        break;
    case EcsSettings::OWNSHIP_TRACKING_ENABLED:
        m_ownshipTrackingEnabled = value.toBool();
        selectStrategy();
        break;
    // The rectangle depends on this percentage and on the scene's size, so it is rebuilt here and
    // in sceneResized.
    case EcsSettings::RESET_DISPLAY_EDGE_PERCENT:
        m_resetEdgePercent = value.toInt();
        if (!createResetDisplayRect())
            ECS_WARNING << "failed to create reset display rect";
        break;
    case EcsSettings::RESET_DISPLAY_HDG_STAB_DEVIATION: m_hdgStabDeviation = value.toInt(); break;
    case EcsSettings::FIXING_POSITION_X: m_fixingPosition.setX(value.toInt()); break;
    case EcsSettings::FIXING_POSITION_Y: m_fixingPosition.setY(value.toInt()); break;
    default: break;
    }
}

// Without a scene the previous rectangle stays. Until one has been made it is empty and contains
// no point, so true motion with tracking centres the ship at each update.
bool MainSceneMotionModeStrategy::createResetDisplayRect()
{
    const FoundScene scene = findScene(kMainScene, "mainScene is nullptr", nullptr);
    if (scene)
        m_resetDisplayRect = resetDisplayRect(scene.item->size(), m_resetEdgePercent);
    return bool(scene);
}

bool MainSceneMotionModeStrategy::selectStrategy()
{
    using Self = MainSceneMotionModeStrategy;
    struct Entry {
        Strategy strategy;
        const char *name;
    };
    // By motion mode, then by chart orientation.
    static constexpr Entry kStrategies[][5] = {
        {{&Self::trueMotion_NorthUp, "trueMotion_NorthUp"},
         {&Self::trueMotion_CourseStUp, "trueMotion_CourseStUp"},
         {&Self::trueMotion_CourseUp, "trueMotion_CourseUp"},
         {&Self::trueMotion_LegUp, "trueMotion_LegUp"},
         {&Self::trueMotion_Arbitrary, "trueMotion_Arbitrary"}},
        {{&Self::relativeMotion_NorthUp, "relativeMotion_NorthUp"},
         {&Self::relativeMotion_CourseStUp, "relativeMotion_CourseStUp"},
         {&Self::relativeMotion_CourseUp, "relativeMotion_CourseUp"},
         {&Self::relativeMotion_LegUp, "relativeMotion_LegUp"},
         {&Self::relativeMotion_Arbitrary, "relativeMotion_Arbitrary"}},
    };

    if (!m_scene)
        return false;
    // The casts turn a negative setting into a huge number, so one comparison guards both ends of
    // the table. Mode 1 with orientation 2 gives relativeMotion_CourseUp; a value outside the
    // table keeps the previous strategy.
    if (size_t(m_motionMode) < std::size(kStrategies) && size_t(m_chartOrientation) < std::size(kStrategies[0])) {
        const Entry &entry = kStrategies[m_motionMode][m_chartOrientation];
        m_currentStrategy = entry.strategy;
        ECS_DEBUG << entry.name;
    }
    return true;
}

// Updates skipped during route editing are not made up for: the next ship signal after it works
// from the position of that moment.
void MainSceneMotionModeStrategy::exec()
{
    ECS_REQUIRE(m_scene, "Failed execution motion mode strategy, scene is nullptr", return);
    ECS_REQUIRE(m_currentStrategy, "Failed execution motion mode strategy, current strategy is nullptr", return);
    const OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship is nullptr", return);
    // Waypoints are placed where the operator aims, so the chart stays put while a route is edited.
    if (const auto *editor = guiModel<RoutesEditModel>(); editor && editor->isEditing())
        return;
    (this->*m_currentStrategy)({ship->position(), upDirection(ship->hdg(), ship->cog())});
}

void MainSceneMotionModeStrategy::trueMotion_NorthUp(const Ship &ship)
{
    // The outstanding turn is ignored in true motion, because keepInsideBorder puts the ship in
    // the very centre, which no rotation shifts.
    turnUp(0);
    keepInsideBorder(ship);
}

void MainSceneMotionModeStrategy::trueMotion_CourseStUp(const Ship &ship)
{
    turnUpStabilised(ship.direction);
    keepInsideBorder(ship);
}

void MainSceneMotionModeStrategy::trueMotion_CourseUp(const Ship &ship)
{
    turnUp(ship.direction);
    keepInsideBorder(ship);
}

void MainSceneMotionModeStrategy::trueMotion_LegUp(const Ship &ship)
{
    // Without a position the rotation stays as it is too. relativeMotion_LegUp differs: it turns
    // the chart and only leaves the centre alone.
    if (!ship.position.isValid())
        return;
    turnUp(legBearing());
    keepInsideBorder(ship);
}

void MainSceneMotionModeStrategy::trueMotion_Arbitrary(const Ship &)
{
    // Rotation and centre are the operator's.
}

void MainSceneMotionModeStrategy::relativeMotion_NorthUp(const Ship &ship)
{
    // The turn is ordered while the argument is evaluated, so it happens even with tracking off;
    // only the placing depends on tracking.
    keepAtFixingPoint(ship, turnUp(0));
}

void MainSceneMotionModeStrategy::relativeMotion_CourseStUp(const Ship &ship)
{
    if (ship.position.isValid())
        keepAtFixingPoint(ship, turnUpStabilised(ship.direction));
}

void MainSceneMotionModeStrategy::relativeMotion_CourseUp(const Ship &ship)
{
    keepAtFixingPoint(ship, turnUp(ship.direction));
}

void MainSceneMotionModeStrategy::relativeMotion_LegUp(const Ship &ship)
{
    keepAtFixingPoint(ship, turnUp(legBearing()));
}

// Nothing is turned here, so no turn is outstanding and the last argument is 0.
void MainSceneMotionModeStrategy::relativeMotion_Arbitrary(const Ship &ship)
{
    // Also with tracking off.
    holdAtOffset(*m_scene, ship.position, m_fixingPosition, 0);
}

double MainSceneMotionModeStrategy::turnUp(double bearing)
{
    // The rotation is read back after it is set, as the engine may still report the old one. For
    // bearing 90 with -80 reported, 10 degrees are outstanding; once -90 is reported, 0.
    m_scene->setRotation(-bearing);
    return pendingRotation(bearing, m_scene->getRotation());
}

double MainSceneMotionModeStrategy::turnUpStabilised(double bearing)
{
    // Small swings of the bow do not turn the chart. With a deviation of 10, bearing 100 and
    // rotation -92 differ by 8 and nothing happens; at -88 they differ by 12 and the chart turns
    // all the way to 100. The 0 says that no turn was ordered.
    return std::abs(pendingRotation(bearing, m_scene->getRotation())) > m_hdgStabDeviation ? turnUp(bearing) : 0;
}

double MainSceneMotionModeStrategy::legBearing()
{
    const voyage::VoyageProcessor *voyages = app().GetVoyageProcessor();
    if (!voyages || !voyages->isVoyageActivated()) {
        // Replaces the strategy for the following updates, from relative motion as well; the call
        // in progress finishes with north up. Leg-up comes back when selectStrategy next runs for
        // a setting.
        m_currentStrategy = &MainSceneMotionModeStrategy::trueMotion_NorthUp;
        return 0;
    }
    const auto route = voyages->getVoyage();
    const auto parameters = voyages->lastVoyageParameters();
    QVariant value;
    // Missing voyage data also gives north, but the strategy stays, so the next ship update tries
    // again.
    if (!route || !parameters || !parameters->getValue(VoyageAttribute::ActiveWaypoint, value))
        return 0;
    // The active waypoint is the end of the leg: 3 means the leg from waypoint 2 to waypoint 3,
    // counted from 0. Waypoint 0 has no leg leading to it, and an index past the route has no
    // coordinate.
    const unsigned legEnd = value.toUInt();
    if (legEnd == 0 || legEnd >= route->waypoints.size())
        return 0;
    return route->waypoints[legEnd - 1].coordinate.azimuthTo(route->waypoints[legEnd].coordinate);
}

bool MainSceneMotionModeStrategy::isOwnshipOutOfResetBorder(const QGeoCoordinate &position) const
{
    const auto pixel = convertPoint(*m_scene, toPoint(position), {Transform::GeoToWorld, Transform::WorldToItem});
    // A position that cannot be converted counts as outside, so the ship is brought back into
    // view.
    return !pixel || !m_resetDisplayRect.contains(*pixel);
}

void MainSceneMotionModeStrategy::keepInsideBorder(const Ship &ship)
{
    // The chart stands still while the ship is inside the rectangle and jumps to centre on it once
    // it leaves.
    if (m_ownshipTrackingEnabled && ship.position.isValid() && isOwnshipOutOfResetBorder(ship.position))
        m_scene->setCenter(ship.position);
}

void MainSceneMotionModeStrategy::keepAtFixingPoint(const Ship &ship, double pendingDeg)
{
    if (m_ownshipTrackingEnabled)
        holdAtOffset(*m_scene, ship.position, m_fixingPosition, pendingDeg);
}

} // namespace qorvanta::ecs::gui
