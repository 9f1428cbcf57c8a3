/*
 * Decides, from one depth situation, which alerts of the echo sounder are raised, rectified or
 * removed. Each alert is a row of a constant table that joins its handle, priority and texts to a
 * condition, and evaluate walks that table. Conditions with a limit read it from the settings at
 * each call, so a changed limit counts from the next evaluation. Nothing is remembered between
 * calls: an alert is raised again each time its condition still holds.
 */
#include "ownship/echo/DepthAlerts.h"

#include "core/AlertHandle.h"
#include "settings/Settings.h"

#include <QCoreApplication>

#include <cmath>

namespace qorvanta::ecs::gui::depthAlerts {

using bam::AlertPriority;
using settings::ChartSettings;
using settings::EchoSettings;
using settings::VesselSettings;

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below, because a translation is found by
// context and text together.
constexpr char kTranslationContext[] = "qorvanta::ecs::gui::EchoSounderDiagramModel";

/// So that a depth that equals its limit counts in spite of rounding.
constexpr double kToleranceM = 0.0001;

/// Whether an alert's condition holds; nothing while its monitoring is switched off.
using Condition = std::optional<bool>;

template <typename Key>
double metres(Key key)
{
    return settings::get(key).toDouble();
}

Condition reaches(EchoSettings::Key monitoring, double depth, double limit)
{
    // Monitoring that is off gives nothing, which is not the same as false. With a limit of 5, a
    // depth of 5.00005 still counts as reached. A depth that is not a number compares false, so it
    // rectifies the alert.
    return settings::get(monitoring).toBool() ? Condition(limit + kToleranceM >= depth) : std::nullopt;
}

// The condition is a plain function pointer, so the lambdas in the table must not capture
// anything.
struct DepthAlert {
    AlertHandle handle;
    AlertPriority priority;
    const char *title;
    const char *text;
    Condition (*condition)(const Situation &);
};

const DepthAlert kAlerts[] = {
    {{"EchoSounder_Minimal_clearance", bam::AlertId::LimitAlarm},
     AlertPriority::Alarm,
     "Min clearance",
     QT_TRANSLATE_NOOP("qorvanta::ecs::gui::EchoSounderDiagramModel", "%1 minimal under keel clearance"),
     [](const Situation &now) {
         return reaches(EchoSettings::ALARMS_DEPTH_CLEARENCE, now.sample.belowKeel,
                        metres(VesselSettings::VESSEL_CLEARENCE));
     }},
    {{"EchoSounder_Danger_clearance", bam::AlertId::LimitWarning},
     AlertPriority::Warning,
     "Danger clearance",
     QT_TRANSLATE_NOOP("qorvanta::ecs::gui::EchoSounderDiagramModel", "%1 Insufficient UKC"),
     [](const Situation &now) {
         // The approach depth is added on top of the minimal clearance: 2 m and 1.5 m give a
         // warning from 3.5 m down, ahead of the alarm at 2 m.
         return reaches(EchoSettings::ALARMS_DEPTH_CLEARENCE_APPROACH, now.sample.belowKeel,
                        metres(VesselSettings::VESSEL_CLEARENCE) +
                            metres(EchoSettings::ALARMS_DEPTH_CLEARENCE_APPROACH_DEPTH));
     }},
    {{"EchoSounder_Safety_depth", bam::AlertId::LimitAlarm},
     AlertPriority::Alarm,
     "Saf depth dng",
     QT_TRANSLATE_NOOP("qorvanta::ecs::gui::EchoSounderDiagramModel", "%1 depth less than Safety Contour"),
     [](const Situation &now) {
         return reaches(EchoSettings::ALARMS_DEPTH_SAFETY_DEPTH, now.sample.belowSurface,
                        metres(ChartSettings::SAFETY_CONTOUR));
     }},
    {{"EchoSounder_Control_depth", bam::AlertId::DoubtfulInput},
     AlertPriority::Warning,
     "Ctrl dtp",
     QT_TRANSLATE_NOOP("qorvanta::ecs::gui::EchoSounderDiagramModel", "%1 control depth"),
     [](const Situation &now) {
         // Compares the depth under the operator's chosen reference, unlike the alerts above,
         // which are tied to the keel or the surface.
         return reaches(EchoSettings::ALARMS_DEPTH_INTERSECTION_CONTROL_DEPTH, now.currentDepth,
                        metres(EchoSettings::ALARMS_DEPTH_CONTROL_DEPTH));
     }},
    {{"EchoSounder_Different_depth", bam::AlertId::DoubtfulInput},
     AlertPriority::Warning,
     "Echo offset",
     QT_TRANSLATE_NOOP("qorvanta::ecs::gui::EchoSounderDiagramModel", "%1 echo offset difference"),
     [](const Situation &now) { return now.offsetAgrees ? Condition(!*now.offsetAgrees) : std::nullopt; }},
};

} // namespace

bool offsetAgrees(double dptOffset, double ze, double zk)
{
    const auto millimetres = [](double value) { return std::round(value * 1000); };
    const double offset = millimetres(dptOffset);
    if (offset > 0)
        return offset == millimetres(ze);
    if (offset < 0)
        return -offset == millimetres(zk);
    return offset == 0 && millimetres(ze) == 0 && millimetres(zk) == 0;
}

void evaluate(const Situation &situation)
{
    // Without the echo settings every alert stays as it was.
    const auto *echoSettings = settings::store<EchoSettings>();
    if (!echoSettings)
        return;

    for (const DepthAlert &alert : kAlerts) {
        const Condition holds = alert.condition(situation);
        // The empty case has to come first, since the next branch reads the value.
        if (!holds) {
            alert.handle.remove();
        } else if (!*holds) {
            alert.handle.rectify();
        } else {
            const QString sounder = echoSettings->getCurrentEchoName();
            alert.handle.raise(alert.priority, alert.title, QString(alert.text).arg(sounder),
                               QCoreApplication::translate(kTranslationContext, alert.text).arg(sounder));
        }
    }
}

// Removes all alerts without looking at the settings or at any depth.
void terminateAlerts()
{
    for (const DepthAlert &alert : kAlerts)
        alert.handle.remove();
}

} // namespace qorvanta::ecs::gui::depthAlerts
