/*
 * Supplies the grounding display with the guard zone's angle, the present and next course, the
 * state of a turn and the hazards ahead. The angle comes from the settings, the next course from
 * the voyage parameters, and the present course and hazards from each finished grounding check.
 * The angle to the next course therefore combines two sources, and uses the present course of the
 * last check.
 */
#include "safety/GroundCheckWidgetModel.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/support/Notify.h"
#include "routes/VoyageProcessor.h"
#include "safety/GroundingCheck.h"
#include "safety/grounding/GeoPolygon.h"
#include "settings/Settings.h"

#include <QtMath>

#include <algorithm>

namespace qorvanta::ecs::gui {

using settings::GroundingCheckSettings;
using support::setAndNotify;
using voyage::VoyageProcessor;

namespace {

constexpr int kPrepareToTurnMs = 60'000;
constexpr double kWidgetMargin = 1.25;
constexpr double kMinWidgetAngle = 120;
constexpr double kMaxWidgetAngle = 180;

const GroundingCheck *groundingCheck()
{
    // The cast gives null both for a missing check and for one of another type, so one test covers
    // the two.
    const auto *check = qobject_cast<GroundingCheck *>(app().groundingCheck());
    ECS_REQUIRE(check, "grounding check is nullptr", return nullptr);
    return check;
}

} // namespace

void GroundCheckWidgetModel::initialize()
{
    const GroundingCheck *check = groundingCheck();
    // Without a check nothing is connected, not even the voyage or the settings. A missing voyage
    // processor only leaves out the voyage's part.
    if (!check)
        return;
    connect(check, &GroundingCheck::groundingCheckFinished, this, &GroundCheckWidgetModel::onGroundingCheckFinished);
    if (const VoyageProcessor *voyages = app().GetVoyageProcessor()) {
        connect(voyages, &VoyageProcessor::voyageParametersChanged, this,
                &GroundCheckWidgetModel::onVoyageParametersChanged);
        connect(voyages, &VoyageProcessor::isVoyageActivatedChanged, this,
                &GroundCheckWidgetModel::onVoyageActivatedChanged);
    }
    // Read once here, so that there is an angle before the setting first changes.
    setScanZoneAngle(settings::get(GroundingCheckSettings::GUARD_ZONE_ANGLE).toDouble());
    settings::watch({GroundingCheckSettings::GUARD_ZONE_ANGLE}, this,
                    [this](const QVariant &angle) { setScanZoneAngle(angle.toDouble()); });
}

int GroundCheckWidgetModel::catzoc() const
{
    const GroundingCheck *check = groundingCheck();
    return check ? check->catzoc() : IGroundCheckManager::kUnassessedZone;
}

void GroundCheckWidgetModel::setScanZoneAngle(double angle)
{
    if (setAndNotify(this, m_scanZoneAngle, angle, &GroundCheckWidgetModel::scanZoneAngleChanged))
        calcWidgetAngle(2 * angle);
}

void GroundCheckWidgetModel::setWidgetScanAngle(double angle)
{
    setAndNotify(this, m_widgetScanAngle, angle, &GroundCheckWidgetModel::widgetScanAngleChanged);
}

void GroundCheckWidgetModel::setCurrentCourse(double course)
{
    setAndNotify(this, m_currentCourse, course, &GroundCheckWidgetModel::currentCourseChanged);
}

void GroundCheckWidgetModel::setCts(double course)
{
    setAndNotify(this, m_cts, course, &GroundCheckWidgetModel::ctsChanged);
}

void GroundCheckWidgetModel::setCtsRelativeHdg(double angle)
{
    if (setAndNotify(this, m_ctsRelativeHdg, angle, &GroundCheckWidgetModel::ctsRelativeHdgChanged))
        calcWidgetAngle(m_scanZoneAngle);
}

void GroundCheckWidgetModel::setIsVoyaging(bool voyaging)
{
    setAndNotify(this, m_isVoyaging, voyaging, &GroundCheckWidgetModel::isVoyagingChanged);
}

void GroundCheckWidgetModel::setIsTurning(bool turning)
{
    setAndNotify(this, m_isTurning, turning, &GroundCheckWidgetModel::isTurningChanged);
}

void GroundCheckWidgetModel::onVoyageActivatedChanged(bool isActivated)
{
    // Lowered before the values are cleared, and onVoyageParametersChanged ignores updates while
    // it is down. On activation the values wait for the first parameters.
    setIsVoyaging(isActivated);
    if (isActivated)
        return;
    setIsTurning(false);
    setCtsRelativeHdg(qQNaN());
    setCts(qQNaN());
}

void GroundCheckWidgetModel::onVoyageParametersChanged(const IVoyageParametersSP &parameters)
{
    if (!parameters || !m_isVoyaging)
        return;
    // The course first: the arrows take their side from it. On the last leg there is none.
    QVariant value;
    // Not-a-number without a next leg; it carries over into the difference below and holds back
    // the call to prepare for a turn.
    setCts(parameters->getValue(VoyageAttribute::NextLegDirection, value) ? ecsUtils::normalizeAngle(value.toDouble())
                                                                          : qQNaN());
    // With 10 as the next course and 350 as the present one the difference is -340, the same turn
    // as 20 to starboard.
    setCtsRelativeHdg(ecsUtils::normalizeAngle180(m_cts - m_currentCourse));

    // When the parameters lack the flag, the last known state stays.
    if (parameters->getValue(VoyageAttribute::TurnNow, value))
        setIsTurning(value.toBool());
    // Holds for every update below the limit, so the signal repeats until the turn: 59,999 ms
    // sends it, 60,000 does not. A receiver has to cope with repeats.
    if (!std::isnan(m_cts) && parameters->getValue(VoyageAttribute::TimeToWheelOverMs, value) &&
        value.toInt() < kPrepareToTurnMs)
        emit prepareToTurn();
}

void GroundCheckWidgetModel::onGroundingCheckFinished()
{
    const GroundingCheck *check = groundingCheck();
    if (!check)
        return;
    std::shared_ptr<GroundingCheckParameters> parameters;
    std::shared_ptr<IGroundingCheckResults> results;
    check->getLastGroundingCheckResults(parameters, results);

    // Either part may be missing after a check. The course then becomes unknown or the hazards
    // empty, so that nothing of an earlier check stays on display.
    setCurrentCourse(parameters ? parameters->course : qQNaN());
    m_hazards =
        parameters && results ? hazardsAhead(*parameters, *results, check->maneurZoneObjects()) : std::vector<Hazard>();
    emit newHazards();
}

void GroundCheckWidgetModel::calcWidgetAngle(double angle)
{
    // Adds a quarter and keeps the result from 120 to 180: 60 gives 75 and is raised to 120, 120
    // gives 150, and 160 gives 200 and is cut to 180.
    setWidgetScanAngle(std::clamp(kWidgetMargin * angle, kMinWidgetAngle, kMaxWidgetAngle));
}

// Builds the sector ahead of the ship and turns the objects found by the check into hazards
// relative to it. Missing services, an invalid position or results without objects give an empty
// list.
std::vector<BowHazard> GroundCheckWidgetModel::hazardsAhead(const GroundingCheckParameters &parameters,
                                                            const IGroundingCheckResults &results,
                                                            const ChartObjects &zoneObjects) const
{
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk is nullptr", return {});
    ECS_REQUIRE(app().GetOwnShip(), "ownship is nullptr", return {});
    ShipMotion ship;
    // The position is the present one, while course and distance are those the check ran with.
    ship.position = app().GetOwnShip()->position();
    ECS_REQUIRE(ship.position.isValid(), "query parameters is nullptr", return {});
    std::list<std::shared_ptr<IChartObject>> found;
    if (!results.getObjects(found))
        return {};

    // The last argument is the angle rounded up to a whole number, so 22.5 passes 23.
    const Outline sector =
        LookAhead(*sdk, ship).sector(parameters.course, m_scanZoneAngle, parameters.distance, qCeil(m_scanZoneAngle));
    return createHazardsFromObjects({ship.position, parameters.course, m_scanZoneAngle}, GeoPolygon(sector), found,
                                    zoneObjects);
}

} // namespace qorvanta::ecs::gui
