/*
 * Turns depth sentences and settings into what the echogram shows: current depth, limit lines,
 * points, axes and labels. DBT and DPT sentences fill separate histories of 15 minutes; each new
 * sample updates the current depth and then the alerts. initialize reads the settings and watches
 * them, and a change recalculates the offsets and limit lines. Changes of the plot are announced
 * by signals, and the getters then give the new geometry. Times run along x in seconds scaled by
 * the multiplier, depths along y as negative numbers.
 */
#include "ownship/echo/EchoSounderDiagramModel.h"

#include "core/App.h"
#include "core/Log.h"
#include "core/ecsUtils.h"
#include "ownship/echo/DepthAlerts.h"
#include "ownship/sensors/ConfiguredSensors.h"
#include "platform/support/Clock.h"
#include "platform/support/Notify.h"
#include "settings/Settings.h"

#include <cmath>

namespace qorvanta::ecs::gui {

using settings::ChartSettings;
using settings::EchoSettings;
using settings::VesselSettings;
using support::setAndNotify;
using Self = EchoSounderDiagramModel;

namespace {

// 900000 ms are 15 minutes, so the window holds 15 steps of 60 s.
constexpr qint64 kHistoryMs = 900000;
constexpr qint64 kTimeStepS = 60;
constexpr int kDepthSteps = 5;

template <typename Key>
double metresOrNoValue(Key key)
{
    // Without the store the result is not a number, which carries through the sums in
    // calcControlDepths; a 0 would place a line at a real depth.
    return settings::storeOf(key) ? settings::get(key).toDouble() : kNoValue;
}

/// In seconds since the epoch.
qint64 nextWholeMinute(qint64 timeMs)
{
    // Whole division drops the part of the minute already passed: 125000 ms is 125 s, 125 / 60 is
    // 2, and 3 * 60 gives 180. A time exactly on a minute moves on too, from 120000 ms to 180.
    return (timeMs / 1000 / kTimeStepS + 1) * kTimeStepS;
}

QString timeLabel(qint64 timeMs)
{
    // Without a time zone argument, Qt gives local time here.
    return QDateTime::fromMSecsSinceEpoch(timeMs).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

EchoSounderDiagramModel::EchoSounderDiagramModel(QObject *parent) : IChartModel(parent) {}

void EchoSounderDiagramModel::initialize()
{
    // Read once before the watches are set, so the model does not wait for a first change to have
    // its values.
    initializeEchoSettings();
    settings::watch({EchoSettings::ALARMS_DEPTH_CLEARENCE, EchoSettings::ALARMS_DEPTH_SAFETY_DEPTH,
                     EchoSettings::ALARMS_DEPTH_INTERSECTION_CONTROL_DEPTH, EchoSettings::ALARMS_DEPTH_CONTROL_DEPTH,
                     EchoSettings::CURRENT_ECHOSOUNDER, EchoSettings::ECHOSOUNDERS_PARAMS},
                    this, [this] { initializeEchoSettings(); });
    settings::watch({VesselSettings::VESSEL_DRAUGHT_CURRENT, VesselSettings::VESSEL_DRAUGHT_DESIGNED_WATERLINE,
                     VesselSettings::VESSEL_CLEARENCE},
                    this, [this] {
                        // The lines depend on the draught change, so it is read before they are
                        // calculated.
                        readDraughtChange();
                        calcControlDepths();
                    });
    settings::watch({ChartSettings::SAFETY_CONTOUR}, this, [this] { calcControlDepths(); });
}

void EchoSounderDiagramModel::initializeEchoSettings()
{
    readSounderParameters();
    readDraughtChange();
    setClearenceEnabled(settings::get(EchoSettings::ALARMS_DEPTH_CLEARENCE).toBool());
    setSafetyContourEnabled(settings::get(EchoSettings::ALARMS_DEPTH_SAFETY_DEPTH).toBool());
    setControlDepthEnabled(settings::get(EchoSettings::ALARMS_DEPTH_INTERSECTION_CONTROL_DEPTH).toBool());
    setControlDepth(settings::get(EchoSettings::ALARMS_DEPTH_CONTROL_DEPTH).toDouble());
    // Last, because it uses the offsets, the draught change and the control depth set above.
    calcControlDepths();
}

void EchoSounderDiagramModel::readSounderParameters()
{
    const auto *store = settings::store<EchoSettings>();
    // Without the store the previous parameters stay in force.
    if (!store)
        return;
    // A parameter that is absent from the map reads as 0 below.
    const QVariantMap parameters =
        store->getParameters(store->getSetting(EchoSettings::CURRENT_ECHOSOUNDER).toString());
    setAndNotify(this, m_ze, parameters["ze"].toDouble(), &Self::zeChanged);
    setAndNotify(this, m_zk, parameters["zk"].toDouble(), &Self::zkChanged);
    setAndNotify(this, m_zt, parameters["zt"].toDouble(), &Self::ztChanged);
    setAndNotify(this, m_zl, parameters["zl"].toDouble(), &Self::zlChanged);
    setAndNotify(this, m_zv, parameters["zv"].toDouble(), &Self::zvChanged);
    setAndNotify(this, m_calculateSentence, int(parameters["sentIndex"].toDouble()), &Self::calculateSentenceChanged);
}

void EchoSounderDiagramModel::readDraughtChange()
{
    // Positive when the ship lies deeper than designed: 5.2 m against 5.0 m gives 0.2 m, which
    // addSample adds to the depth below the surface.
    const double change = settings::get(VesselSettings::VESSEL_DRAUGHT_CURRENT).toDouble() -
                          settings::get(VesselSettings::VESSEL_DRAUGHT_DESIGNED_WATERLINE).toDouble();
    setAndNotify(this, m_zo, change, &Self::zoChanged);
}

void EchoSounderDiagramModel::setDepthType(int depthType)
{
    // The limit lines are worked out anew only when the reference really changes.
    if (!setAndNotify(this, m_depthType, depthType, &Self::depthTypeChanged))
        return;
    calcControlDepths();
    ECS_INFO << "depthType from echo: " << depthType;
}

void EchoSounderDiagramModel::setTemperature(double temperature)
{
    setAndNotify(this, m_temperature, temperature, &Self::temperatureChanged);
}

void EchoSounderDiagramModel::setIsActiveEcho(bool isActive)
{
    setAndNotify(this, m_isActiveEcho, isActive, &Self::isActiveEchoChanged);
}

void EchoSounderDiagramModel::setClearenceEnabled(bool enabled)
{
    setAndNotify(this, m_clearenceEnabled, enabled, &Self::clearenceEnabledChanged);
}

void EchoSounderDiagramModel::setSafetyContourEnabled(bool enabled)
{
    setAndNotify(this, m_safetyContourEnabled, enabled, &Self::safetyContourEnabledChanged);
}

void EchoSounderDiagramModel::setControlDepthEnabled(bool enabled)
{
    setAndNotify(this, m_controlDepthEnabled, enabled, &Self::controlDepthEnabledChanged);
}

void EchoSounderDiagramModel::setControlDepth(double depth)
{
    setAndNotify(this, m_controlDepth, depth, &Self::controlDepthChanged);
}

void EchoSounderDiagramModel::calcControlDepths()
{
    // The keel, and the surface, as depths under each of the three references.
    const double immersion = m_ze + m_zo;
    const double keelOffset = std::abs(m_zk);
    // With ze 3, zo 0.5 and zk 1, the keel lies 1 below the transducer and 4.5 below the surface;
    // the surface lies at -3.5 from the transducer and -4.5 from the keel.
    const DepthSample keel{.belowTransducer = keelOffset, .belowSurface = immersion + keelOffset, .belowKeel = 0};
    const DepthSample surface{.belowTransducer = -immersion, .belowSurface = 0, .belowKeel = -(immersion + keelOffset)};
    const bool isKnownReference = m_depthType >= BelowSurface && m_depthType <= BelowKeel;

    // The control depth is already counted from the chosen reference, so it needs no shift. An
    // unknown reference leaves the line without a depth.
    setAndNotify(this, m_controlLineDepth, isKnownReference ? m_controlDepth : kNoValue,
                 &Self::controlLineDepthChanged);
    // The safety contour is counted from the surface. With the numbers above, a contour of 10 is
    // drawn at 6.5 under the transducer.
    setAndNotify(this, m_safetyContourLineDepth,
                 surface.below(m_depthType, kNoValue) + metresOrNoValue(ChartSettings::SAFETY_CONTOUR),
                 &Self::safetyContourLineDepthChanged);
    // The clearance is counted from the keel: with the same numbers, 2 is drawn at 3 under the
    // transducer.
    setAndNotify(this, m_clearenceLineDepth,
                 keel.below(m_depthType, kNoValue) + metresOrNoValue(VesselSettings::VESSEL_CLEARENCE),
                 &Self::clearenceLineDepthChanged);
}

void EchoSounderDiagramModel::addDbtPoint(double metres, double feet, double fathoms)
{
    // Metres are preferred, then feet, then fathoms; a later unit is used only when those before
    // it are missing.
    if (std::isnan(metres))
        metres = std::isnan(feet) ? ecsUtils::convertFathomToMeters(fathoms) : ecsUtils::convertFeetsToMeters(feet);
    // A DBT sentence carries no offset or range, so both are stored as missing.
    addSample(m_dbtSamples, metres, kNoValue, kNoValue);
}

void EchoSounderDiagramModel::addDptPoint(double depth, double offset, double range)
{
    addSample(m_dptSamples, depth, offset, range);
}

void EchoSounderDiagramModel::addSample(Samples &samples, double depth, double offset, double range)
{
    // One clock reading serves both the new sample and the trimming below. The new sample is thus
    // neither too old nor from the future, and the loop stops at it at the latest, without a test
    // for an empty queue.
    const qint64 nowMs = support::Clock::nowMs();
    // With ze 3, zo 0.5 and zk 1, a depth of 10 is stored as 13.5 below the surface and 9 below
    // the keel. A depth that is not a number makes all three so. The offsets are those of this
    // moment; later changes do not touch stored samples.
    samples.push_back({.belowTransducer = depth,
                       .belowSurface = m_ze + depth + m_zo,
                       .belowKeel = depth - m_zk,
                       .offset = offset,
                       .range = range,
                       .timeMs = nowMs});
    // Samples from the future are left over from before the clock was set back.
    while (samples.front().timeMs < nowMs - kHistoryMs || samples.front().timeMs > nowMs)
        samples.pop_front();

    // The control depth alert reads m_currentDepth, so that must be up to date before the alerts
    // are evaluated.
    calcCurrentDepth();
    calcAlerts();
}

void EchoSounderDiagramModel::calcCurrentDepth()
{
    const DepthSample sample = lastOf(selectedSamples());
    emit depthFromSensorChanged(sample.belowTransducer);
    // Under an unknown reference the last current depth is kept.
    setAndNotify(this, m_currentDepth, sample.below(m_depthType, m_currentDepth), &Self::currentDepthChanged);
}

void EchoSounderDiagramModel::calcAlerts() const
{
    const auto manager = app().getSensorManager();
    // With no echo sounder among the sensors, the alerts are left as they are.
    if (!manager || !hasSensor(*manager, sensors::SensorType::EchoSounder))
        return;

    // Leaving offsetAgrees empty makes evaluate remove the offset alert, as it has nothing to
    // compare.
    depthAlerts::Situation situation{lastOf(selectedSamples()), m_currentDepth, std::nullopt};
    // A sounder that sends DBT first has not told its offset yet.
    if (!usesDbt() && !m_dptSamples.empty())
        situation.offsetAgrees = depthAlerts::offsetAgrees(situation.sample.offset, m_ze, m_zk);
    depthAlerts::evaluate(situation);
}

void EchoSounderDiagramModel::onSensorDeleted(sensors::SensorType type)
{
    const auto manager = app().getSensorManager();
    // Another active echo sounder keeps the alerts standing; they end only when the last one is
    // gone.
    if (type == sensors::SensorType::EchoSounder && manager && activeSensors(*manager, type).empty())
        depthAlerts::terminateAlerts();
}

QVariantList EchoSounderDiagramModel::getEchoData() const
{
    const DepthSample dpt = lastOf(m_dptSamples);
    const DepthSample selected = lastOf(selectedSamples());
    // Readers must go by position. Counting from 0, entries 1 to 3 come from the last DPT sample
    // even while DBT is selected, entries 4, 6 and 7 from the selected sentence, and entry 5 is
    // always not a number.
    return {getDepthFromVibrator(),   dpt.belowTransducer, dpt.offset, dpt.range, selected.belowSurface, kNoValue,
            selected.belowTransducer, selected.belowKeel};
}

QString EchoSounderDiagramModel::timeText(double secondsBack) const
{
    return timeLabel(support::Clock::nowMs() - qint64(secondsBack * 1000));
}

// Gives one series, from the newest sample back to the oldest, under the reference now chosen.
ChartSeriesList EchoSounderDiagramModel::getPointsLists() const
{
    ChartSeriesList series(1);
    const Samples &samples = selectedSamples();
    for (auto sample = samples.rbegin(); sample != samples.rend(); ++sample) {
        const double depth = sample->below(m_depthType, 0);
        // Leaves out samples deeper than the plot. A depth that is not a number fails this
        // comparison, so its point stays in the list.
        if (depth > m_plot.depthScale)
            continue;
        // The depth is negated so that deeper points lie lower. A time of 60000 ms with a
        // multiplier of 2 gives x = 120.
        series.front().emplace_back(sample->timeMs * m_plot.multiplier / 1000, -depth, true, Qt::transparent,
                                    Qt::black);
    }
    return series;
}

bool EchoSounderDiagramModel::getIntervalX(double &min, double &max)
{
    const qint64 nowMs = support::Clock::nowMs();
    max = nowMs * m_plot.multiplier / 1000;
    min = (nowMs - kHistoryMs) * m_plot.multiplier / 1000;

    // Cleared first, since each call builds the labels anew and they would otherwise pile up.
    m_labelsX.clear();
    // One label for each whole minute inside the window: from 10:00:20 to 10:15:20 these are
    // 10:01:00 to 10:15:00, 15 in all.
    for (qint64 seconds = nextWholeMinute(nowMs - kHistoryMs); seconds <= nowMs / 1000; seconds += kTimeStepS)
        m_labelsX << timeLabel(seconds * 1000);
    return true;
}

bool EchoSounderDiagramModel::getIntervalY(double &min, double &max)
{
    max = 0;
    // Reaches below the depth scale by the indent's share, which leaves room for the time axis
    // under the deepest point.
    min = -m_plot.depthScale * (1 + m_plot.indentShare());

    m_labelsY.clear();
    // Runs from the deepest step up: a scale of 50 gives 50, 40, 30, 20 and 10. The surface gets
    // no label.
    for (int step = kDepthSteps; step > 0; --step)
        m_labelsY << QString::number(step * m_plot.depthScale / kDepthSteps, 'g', 6) + QStringLiteral(" м");
    return true;
}

bool EchoSounderDiagramModel::getGradationX(double &step, double &start, bool &align)
{
    step = kTimeStepS * m_plot.multiplier;
    // Already in seconds, so it is not divided by 1000 as the millisecond values of getIntervalX
    // are.
    start = nextWholeMinute(support::Clock::nowMs()) * m_plot.multiplier;
    align = true;
    return true;
}

bool EchoSounderDiagramModel::getGradationY(double &step, double &start, bool &align)
{
    step = m_plot.depthScale / kDepthSteps;
    // Gradation starts at the depth scale itself, not at the lower end of the interval, so the
    // lines fall on the labelled depths.
    start = -m_plot.depthScale;
    align = true;
    return true;
}

bool EchoSounderDiagramModel::getAxesPosition(double &y, double &x)
{
    // The time axis lies a third of the way into the bottom indent; the depth axis follows the visible right edge.
    y = -m_plot.depthScale * (1 + m_plot.indentShare() / 3);
    // A right border at half the width means 450000 ms back from now. The minimum holds the axis
    // at the present when the border lies beyond the width.
    const double scrolledBackMs = (1 - std::min(1.0, m_plot.rightBorder / m_plot.width)) * kHistoryMs;
    x = (support::Clock::nowMs() - scrolledBackMs) * m_plot.multiplier / 1000;
    return true;
}

void EchoSounderDiagramModel::getInitData(double width, double height, double bInd, double depthScale,
                                          double multiplier)
{
    // Filled by position. The width stands twice because the right border starts at the full
    // width, where the newest samples are.
    m_plot = {width, width, height, bInd, depthScale, multiplier};
    onDataUpdate();
}

void EchoSounderDiagramModel::onDepthScaleChanged(int depthScale)
{
    // A new scale changes which samples fit and what the labels say, so the whole plot is
    // announced and not just its geometry.
    m_plot.depthScale = depthScale;
    onDataUpdate();
}

void EchoSounderDiagramModel::onBottomIndChanged(int bInd)
{
    m_plot.bottomIndent = bInd;
    announceGeometry();
}

void EchoSounderDiagramModel::onContentXChanged(int rightBorder)
{
    m_plot.rightBorder = rightBorder;
    announceGeometry();
}

void EchoSounderDiagramModel::onHeightChanged(int height)
{
    m_plot.height = height;
    announceGeometry();
}

void EchoSounderDiagramModel::onMultiplierChanged(int mult)
{
    // Needs the old multiplier, so it must run before the next line overwrites it; that old value
    // must not be 0. A width of 900 grows to 2700 when the multiplier goes from 1 to 3.
    m_plot.width = m_plot.width / m_plot.multiplier * mult;
    m_plot.multiplier = mult;
    emit paramsChanged(false);
    emit axesChanged(true);
}

// Announces a change that leaves the samples alone. As in the other groups of signals here, only
// the last one carries true.
void EchoSounderDiagramModel::announceGeometry()
{
    emit intervalsChanged(false);
    emit axesChanged(true);
}

void EchoSounderDiagramModel::onDataUpdate()
{
    // The intervals first: asking for them rebuilds the labels, which the plot fetches with the data.
    emit intervalsChanged(false);
    emit paramsChanged(false);
    emit axesChanged(false);
    emit dataChanged(true);
}

} // namespace qorvanta::ecs::gui
