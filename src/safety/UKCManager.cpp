/*
 * Works out the safety depth, contour and height in use and hands depth and contour to the two
 * chart scenes. Setting watches and the ship's dimension signal lead to updateSafety, which picks
 * the source of the values by m_ukcEnabled. A second strand times the water level:
 * restartWLcontrol starts a validity period, its end raises a warning, and the end of the grace
 * zeroes the level. Callers store the water level and the management flag before they call
 * updateSafety, because the calculation reads the members.
 */
#include "safety/UKCManager.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISDKScene.h"
#include "platform/support/Notify.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace qorvanta::ecs {

using settings::ChartSettings;
using settings::EcsSettings;
using support::setAndNotify;

namespace {

constexpr int kMsPerMinute = 60'000;
/// From the warning that the water level is out of date until it is set to zero.
constexpr int kGraceMs = 5 * kMsPerMinute;
constexpr int kLongestValidityMin = 24 * 60;
constexpr int kAlertFlag = 1;

double orZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

} // namespace

void UKCManager::initialize()
{
    if (!app().getAlertsManager())
        ECS_ERROR << "alerts manager in nullptr";
    ECS_REQUIRE(app().GetSettings(), "settings in nullptr", return);
    const vessel::OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship in nullptr", return);

    setWaterLevel(settings::get(EcsSettings::EXCEEDING_WATER_LEVEL).toDouble());
    setUkcEnabled(settings::get(EcsSettings::UKC_MANAGEMENT_ENABLED).toBool());
    if (settings::get(EcsSettings::WATER_LEVEL_IS_INITIALIZED).toBool())
        restartWLcontrol();
    updateSafety();

    settings::watch({EcsSettings::WATER_LEVEL_DURATION}, this, [this] { restartWLcontrol(); });
    settings::watch({EcsSettings::UKC_MANAGEMENT_ENABLED}, this,
                    [this](const QVariant &enabled) { onManagementSwitched(enabled.toBool()); });
    // The zero that onTimerTimeout writes arrives here too, so an expired level and a typed one
    // take the same path.
    settings::watch({EcsSettings::EXCEEDING_WATER_LEVEL}, this,
                    [this](const QVariant &level) { onWaterLevelEntered(level.toDouble()); });
    settings::watch({ChartSettings::SAFETY_CONTOUR, ChartSettings::SAFETY_DEPTH}, this, [this] { updateSafety(); });
    connect(ship, &vessel::OwnShip::verticalDimensionsChanged, this, &UKCManager::updateSafety);
    connect(&m_waterLevelTimer, &support::Timer::timeout, this, &UKCManager::onTimerTimeout);
}

void UKCManager::setSafetyDepth(double depth)
{
    setAndNotify(this, m_safetyDepth, depth, &UKCManager::safetyDepthChanged);
}

void UKCManager::setSafetyContour(double contour)
{
    setAndNotify(this, m_safetyContour, contour, &UKCManager::safetyContourChanged);
}

void UKCManager::setSafetyHeight(double height)
{
    setAndNotify(this, m_safetyHeight, height, &UKCManager::safetyHeightChanged);
}

void UKCManager::setWaterLevel(double level)
{
    setAndNotify(this, m_waterLevel, level, &UKCManager::waterLevelChanged);
}

void UKCManager::setUkcEnabled(bool enabled)
{
    setAndNotify(this, m_ukcEnabled, enabled, &UKCManager::ukcEnabledChanged);
}

qulonglong UKCManager::getWlControlTimeRemainigMin() const
{
    // From the timer, which does not care when the machine's clock is set.
    const qint64 remainingMs = m_levelIsCurrent ? std::max<qint64>(0, m_waterLevelTimer.remainingTime()) : 0;
    // Rounds up, so that a level still good for one second shows 1 minute: 61,000 ms gives 120,999
    // / 60,000 = 2, and 0 ms stays 0.
    return (remainingMs + kMsPerMinute - 1) / kMsPerMinute;
}

bool UKCManager::canSwitchUKCEnabled() const
{
    return app().applicationType() == App::Vimera_ECDIS;
}

double UKCManager::getUKCSafetyDepth() const
{
    // Still NaN on return when there is no ship, because calculateSafetyUKC then leaves both
    // arguments untouched.
    double depth = qQNaN();
    double height = 0;
    calculateSafetyUKC(depth, height);
    return depth;
}

// The permanent message belongs to the state without management. updateSafety does not touch it
// while management is on, so it has to be withdrawn here.
void UKCManager::onManagementSwitched(bool enabled)
{
    setUkcEnabled(enabled);
    if (enabled)
        showPermanentMessage(kNoUkcSafety, {}, false);
    else
        removeUKCAlerts();
    updateSafety();
}

void UKCManager::onWaterLevelEntered(double level)
{
    setWaterLevel(level);
    restartWLcontrol();
    updateSafety();
}

// Returns false without a ship and writes nothing. A ship's safety depth of 12 m and height of 30
// m give 10 m and 32 m at a level of 2 m, but 13 m and 29 m at -1 m.
bool UKCManager::calculateSafetyUKC(double &depth, double &height) const
{
    const vessel::OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship is nullptr", return false);
    // High water needs less charted depth under the keel, and more charted clearance over the mast.
    depth = orZero(ship->safetyDepth()) - m_waterLevel;
    height = orZero(ship->safetyHeight()) + m_waterLevel;
    return true;
}

// With management off the entered values must be put in use first, since setSafetyUKC then only
// compares its results with the members that setSafetyNonUKC has just filled. The other order
// would judge the previous values.
void UKCManager::updateSafety()
{
    if (!m_ukcEnabled)
        setSafetyNonUKC();
    setSafetyUKC();
}

void UKCManager::setSafetyUKC()
{
    double depth = 0;
    double height = 0;
    ECS_REQUIRE(calculateSafetyUKC(depth, height), "failed to calculate safety", return);
    // Under management the contour gets the same figure as the depth, so the entered contour plays
    // no part.
    if (m_ukcEnabled)
        useSafety(depth, depth, height);
    else
        processNoUKCSafetyEqual(depth, height);
}

void UKCManager::setSafetyNonUKC()
{
    useSafety(settings::get(ChartSettings::SAFETY_DEPTH).toDouble(),
              settings::get(ChartSettings::SAFETY_CONTOUR).toDouble(),
              settings::get(settings::VesselSettings::VESSEL_HEIGHT_MAX).toDouble());
}

// The scenes come first, so whoever reacts to a change signal finds them already given the new
// depth and contour.
void UKCManager::useSafety(double depth, double contour, double height)
{
    updateScenesSafety(depth, contour);
    setSafetyDepth(depth);
    setSafetyHeight(height);
    setSafetyContour(contour);
}

void UKCManager::updateScenesSafety(double depth, double contour) const
{
    for (const QString &name : {gui::kMainScene, gui::kOverviewScene}) {
        ISDKScene *scene = sdkScene(name);
        if (!scene)
            continue;
        if (!scene->setSceneParameter(PortrayalParameterScene::PP_SafetyDepth, depth))
            ECS_ERROR << "Failed to set " << name << " scene safety depth";
        if (!scene->setSceneParameter(PortrayalParameterScene::PP_SafetyContour, contour))
            ECS_ERROR << "Failed to set " << name << " scene safety contour";
    }
}

void UKCManager::processNoUKCSafetyEqual(double ukcDepth, double ukcHeight) const
{
    const bool differs = m_safetyDepth > ukcDepth || ukcHeight > m_safetyHeight || m_safetyContour > ukcDepth;
    showPermanentMessage(kNoUkcSafety, tr("UKC safety parameters do not match the entered values"), differs);
}

void UKCManager::restartWLcontrol()
{
    m_zeroedAlert.rectify();
    m_outdatedAlert.rectify();
    // A duration that does not convert to a number reads as 0 and becomes 1 minute. The upper
    // bound gives 86,400,000 ms, which fits an int.
    const int minutes = std::clamp(settings::get(EcsSettings::WATER_LEVEL_DURATION).toInt(), 1, kLongestValidityMin);
    m_waterLevelTimer.start(minutes * kMsPerMinute);
    m_levelIsCurrent = true;
}

void UKCManager::onTimerTimeout()
{
    ECS_REQUIRE(app().getAlertsManager(), "alert manager is nullptr", return);
    // The raised warning tells which of the two periods has run out. With a duration of 60 minutes
    // the warning comes at minute 60 and the zeroing at minute 65, unless a new level or duration
    // restarts the control in between.
    if (!m_outdatedAlert.isRaised()) {
        m_waterLevelTimer.start(kGraceMs);
        riseWarning();
        return;
    }
    // The store reports this back at once, which starts a new period and rectifies both alerts: the alarm comes after.
    settings::set(EcsSettings::EXCEEDING_WATER_LEVEL, 0);
    riseAlarm();
}

void UKCManager::riseWarning()
{
    // The timer already counts the grace, so without this the remaining time would read 5 minutes
    // instead of 0. The level itself stays in the calculation until it is zeroed.
    m_levelIsCurrent = false;
    m_outdatedAlert.raise(bam::AlertPriority::Warning, "Lvl corr. OOD", "Water level correction out of date",
                          tr("Water level correction is outdated"), kAlertFlag);
}

void UKCManager::riseAlarm() const
{
    m_outdatedAlert.remove();
    m_zeroedAlert.raise(bam::AlertPriority::Alarm, "Lvl corr. 0", "Water level correction set to zero",
                        tr("Water level correction is zeroed"), kAlertFlag);
}

void UKCManager::removeUKCAlerts() const
{
    m_zeroedAlert.remove();
    m_outdatedAlert.remove();
}

} // namespace qorvanta::ecs
