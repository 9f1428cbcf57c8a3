/*
 * Turns ship positions into look-ahead runs, one at a time. A position only marks a run as due;
 * the run then copies settings, ship state and safety limits into a CheckInput on the GUI thread,
 * and the worker sees nothing but that copy. Its outcome comes back to onRunFinished, which
 * updates the report and alerts, draws, publishes the results through the base class and starts
 * the next run if one has become due. The zone of confidence found by one run is an input of the
 * next.
 */
#include "safety/GroundingCheck.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISDKScene.h"
#include "platform/safety/SafetyLayers.h"
#include "safety/UKCManager.h"
#include "settings/Settings.h"

namespace qorvanta::ecs {

using bam::AlertPriority;
using Setting = settings::GroundingCheckSettings;
using vessel::OwnShip;

namespace {

// readSettings walks this table, so a group without a row here never gets its value from the
// settings.
constexpr std::pair<Setting::Key, GroundCheckFilters> kSettingToFilter[] = {
    {Setting::FILTER_NAVIGATIONAL_HAZARDS, GroundCheckFilters::NAVIGATIONAL_HAZARDS},
    {Setting::FILTER_AREAS_WITH_SPECIAL_CONDITIONS, GroundCheckFilters::AREAS_SPECIAL_CONDITIONS},
    {Setting::FILTER_ANCHORAGE_AREA, GroundCheckFilters::ANCORAGE_AREA},
    {Setting::FILTER_CAUTION_AREA, GroundCheckFilters::CAUTION_AREA},
    {Setting::FILTER_MILLITARY_PRACTICE_AREA, GroundCheckFilters::MILITARY_PRACTICE_AREA},
    {Setting::FILTER_MARINE_FARM_CULTURE, GroundCheckFilters::MARINE_FARM_CULTURE},
    {Setting::FILTER_SEA_PLANE_LANDING_AREA, GroundCheckFilters::SEA_PLANE_LANDING_AREA},
    {Setting::FILTER_INSHORE_TRAFFIC_ZONE, GroundCheckFilters::INSHORE_TRAFFIC_ZONE},
    {Setting::FILTER_OFFSHORE_PRODUCTION_AREA, GroundCheckFilters::OFFSHORE_PODUCTION_AREA},
    {Setting::FILTER_RESTRICTED_AREA, GroundCheckFilters::RESTRICTED_AREA},
    {Setting::FILTER_AREAS_TO_BE_AVIODED, GroundCheckFilters::AREA_STOBEAVIODED},
    {Setting::FILTER_PARTICULARLY_SENSITIVE_SEA_AREA, GroundCheckFilters::PARTICULARY_SENSITIVE_SEA_AREA},
    {Setting::FILTER_SUBMARINE_TRANSIT_LANE, GroundCheckFilters::SUBMARINE_TRANSIT_LINE},
    {Setting::FILTER_TRAFFIC_SEPARATION_ZONE, GroundCheckFilters::TRAFFIC_SEPARATION_ZONE},
    {Setting::FILTER_SAFETY_CONTOUR, GroundCheckFilters::SAFETY_CONTOUR},
    {Setting::FILTER_USER_DEFINED_AREAS_FOR_WHICH_SPECIAL_CONDITION_EXIST,
     GroundCheckFilters::USER_DEFINED_AREAS_FOR_WHICH_SPECIAL_CONDITION_EXIST},
    {Setting::FILTER_INFORMATION_AREAS, GroundCheckFilters::INFORMATION_AREAS},
    {Setting::FILTER_PROTECTED_AREAS, GroundCheckFilters::PROTECTED_AREAS},
    {Setting::FILTER_SHIP_ROUTING_SYSTEMS_AND_FERRY_ROUTES, GroundCheckFilters::SHIP_ROUTING_SYSTEMS_AND_FERRY_ROUTES},
    {Setting::FILTER_MISCELLANEOUS, GroundCheckFilters::MISCELLANEOUS},
};

void readSettings(CheckInput &input)
{
    // Zero in the distance type selects the time, any other value the distance. Both lengths are
    // handed over either way.
    input.lookAhead = {.guardZoneAngle = settings::get(Setting::GUARD_ZONE_ANGLE).toDouble(),
                       .useDistanceLength = settings::get(Setting::DISTANCE_TYPE).toInt() != 0,
                       .distanceLengthNm = settings::get(Setting::DISTANCE_LENGTH_VALUE).toDouble(),
                       .distanceTimeMin = settings::get(Setting::DISTANCE_TIME_VALUE).toDouble()};
    for (const auto &[setting, group] : kSettingToFilter)
        input.filters[group] = settings::get(setting).toBool();
    input.useCatzoc = settings::get(Setting::ALERT_USE_CATZOC).toBool();
    input.drawsSector = settings::get(Setting::DRAW_SECTOR).toBool();
    // With the beams switched off, beamSeconds keeps the default of CheckInput.
    if (settings::get(Setting::DRAW_ALERT_BEAMS).toBool())
        input.beamSeconds = settings::get(settings::ChartSettings::OWNSHIP_VELOCITY_VECTOR_LENGTH).toInt();
}

void readShip(const OwnShip &ship, CheckInput &input)
{
    // Filled by position, so the order here must match the order of the members in the struct.
    input.ship = {ship.position(), ship.cog(),   ship.hdg(),   ship.sog(),  ship.stw(),
                  ship.ccrpA(),    ship.ccrpB(), ship.ccrpC(), ship.ccrpD()};

    // Stays empty unless manual input is switched on; chartAccuracyM gets it either way.
    std::optional<double> manualAccuracyM;
    if (settings::get(Setting::ALERT_USE_CATZOC_MANUAL_INPUT).toBool())
        manualAccuracyM = settings::get(Setting::ALERT_CATZOC_MANUAL_INPUT_VALUE).toDouble();
    // For every zone, since only the worker learns which one the ship is in.
    for (int zone = 0; zone <= IGroundCheckManager::kUnassessedZone; ++zone) {
        // Without CATZOC every zone is asked for with an accuracy of 0. A zone for which the ship
        // gives no width gets no assignment here.
        if (double width = 0;
            ship.getManeurZoneWidth(input.useCatzoc ? chartAccuracyM(zone, manualAccuracyM) : 0, width))
            input.manoeuvreWidths[zone] = width;
    }
}

// Runs after each outcome, even one without a report, so that the beams and sector of an earlier
// run are replaced. Without a scene nothing is drawn, but onRunFinished still publishes the
// results.
void draw(const CheckOutcome &outcome)
{
    ISDKScene *scene = sdkScene();
    if (!scene)
        return;
    scene->showGroundingCheckResults(outcome.results, settings::get(Setting::DRAW_CHECK_ZONE).toBool());
    // The cast gives null for a missing layer as well as for one of another type; the results
    // above are shown regardless.
    if (auto *layer = dynamic_cast<IGroundingCheckGeometryLayer *>(scene->getLayer(Layer::GroundingCheckGeometry))) {
        layer->setAlertBeams(outcome.beams[0], outcome.beams[1], outcome.beams[2], outcome.beams[3]);
        layer->setSector(outcome.sector);
    }
}

// Called after each run with a report, so an alert is raised again as long as its condition holds
// and rectified by the first report without it. The text goes in both untranslated and translated;
// callers must mark it with QT_TRANSLATE_NOOP under "QObject", the context that QObject::tr looks
// in.
void follow(const AlertHandle &alert, bool condition, AlertPriority priority, const char *shortText, const char *text,
            int flag = 0)
{
    if (condition)
        alert.raise(priority, shortText, text, QObject::tr(text), flag);
    else
        alert.rectify();
}

} // namespace

bool GroundingCheck::initialize()
{
    GroundingCheckBase::initialize();
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return false);
    // Fills m_navHazardAlert, which updateAlerts dereferences, so it has to come before the first
    // run finishes.
    createAlertKey();
    settings::watch({Setting::ALERT_PRIORITY}, this, [this] { createAlertKey(); });
    return true;
}

void GroundingCheck::shutdown()
{
    // The position signal is cut first, so that nothing can mark another run as due while the rest
    // is taken down.
    GroundingCheckBase::shutdown();
    // Makes a startNextRun that is still queued return at once.
    m_isRunDue = false;
    m_jobs.stop();
    m_report = {};
}

void GroundingCheck::onOwnshipPositionChanged(double, double)
{
    m_isRunDue = true;
    // Queued, so that the run also sees the course and speed that came in the same sentence.
    QMetaObject::invokeMethod(this, &GroundingCheck::startNextRun, Qt::QueuedConnection);
}

void GroundingCheck::startNextRun()
{
    // When a run is under way the mark stays set, and onRunFinished picks it up. Three positions
    // during one run thus queue three calls that return here, and lead to one further run.
    if (!m_isRunDue || m_jobs.busy())
        return;
    // Cleared before the state is read: a position that arrives while the worker is busy sets it
    // again and gets its own run. If a service is missing below, the request is dropped and the
    // next position asks anew.
    m_isRunDue = false;
    const OwnShip *ship = app().GetOwnShip();
    const UKCManager *ukc = app().ukcManager();
    CheckInput input;
    input.sdk = app().getSDKManager();
    if (!ship || !ukc || !input.sdk)
        return;

    readSettings(input);
    readShip(*ship, input);
    input.safety.safetyDepth = ukc->safetyDepth();
    input.safety.safetyContour = ukc->safetyContour();
    input.safety.safetyHeight = ukc->safetyHeight();
    input.catzoc = m_catzoc;
    // The input is captured by value, so later changes of the settings or the ship do not reach a
    // run under way.
    m_jobs.run([input] { return runCheck(input); }, [this](const CheckOutcome &outcome) { onRunFinished(outcome); });
}

void GroundingCheck::onRunFinished(const CheckOutcome &outcome)
{
    // Taken over even without a report, since it feeds the next run.
    m_catzoc = outcome.catzoc;
    // A run that could not look ahead has not shown the danger to be gone: its alerts stand.
    if (outcome.report) {
        m_report = *outcome.report;
        updateAlerts();
    }
    draw(outcome);
    // Comes after the report has been stored, so that whoever hears the signal finds
    // alertObjects() and maneurZoneObjects() up to date.
    finishRun(outcome.parameters, outcome.results);
    startNextRun();
}

// The handle is bound to one alert id, so a change of priority needs a new handle. Nothing is
// raised here: the new alert appears with the next run that brings a report.
void GroundingCheck::createAlertKey()
{
    if (!app().getAlertsManager())
        ECS_ERROR << "bam is nullptr";
    // Must precede emplace, which destroys the handle that the old alert was raised through.
    if (m_navHazardAlert)
        m_navHazardAlert->remove();
    // Zero means Warning, any other value Caution. The priority is kept beside the handle because
    // each raise passes it again, and it has to match the id chosen here.
    const bool isWarning = settings::get(Setting::ALERT_PRIORITY).toInt() == 0;
    m_navHazardPriority = isWarning ? AlertPriority::Warning : AlertPriority::Caution;
    m_navHazardAlert.emplace("Navigational hazard",
                             isWarning ? bam::AlertId::HazardWarning : bam::AlertId::HazardCaution);
}

// The three conditions are independent: one report can raise one alert and rectify another.
void GroundingCheck::updateAlerts() const
{
    follow(m_crossContourAlert, m_report.crossesSafetyContour, AlertPriority::Alarm, "Safety contour",
           QT_TRANSLATE_NOOP("QObject", "Crossing safety contour"));
    follow(m_specialAreaAlert, m_report.entersSpecialArea, AlertPriority::Warning, "Special area",
           QT_TRANSLATE_NOOP("QObject", "Approaching Area in special conditions"), 1);
    follow(*m_navHazardAlert, !m_report.hazardObjects.empty(), m_navHazardPriority, "Nav. hazard",
           QT_TRANSLATE_NOOP("QObject", "Navigational hazard"));
}

} // namespace qorvanta::ecs
