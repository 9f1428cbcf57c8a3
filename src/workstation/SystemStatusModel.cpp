/*
 * Turns settings, radar state, alerts and reports about the chart into permanent messages and
 * properties. Each message has a fixed key, and its condition is worked out afresh from the
 * current state and passed along with the text, so a check can be repeated at any time.
 * `initialize` connects the sources and then runs the checks once, because state that was already
 * there sends no change. The setters are driven from outside and act at once.
 */
#include "workstation/SystemStatusModel.h"

#include "core/GuiBase.h"
#include "platform/alerts/IAlertsManager.h"
#include "platform/support/Notify.h"
#include "radar/RadarSensorSettingsModel.h"
#include "settings/Settings.h"

namespace qorvanta::ecs::gui {

using namespace settings;
using support::setAndNotify;

void SystemStatusModel::initialize()
{
    // Any watched setting repeats the whole check, because some messages combine settings of
    // different groups, such as UKC management and the safety depth.
    const auto check = [this] { checkSettings(); };
    watch({EcsSettings::USER_CHART_OBJECTS_VISIBLE, EcsSettings::UKC_MANAGEMENT_ENABLED,
           EcsSettings::WATER_LEVEL_IS_INITIALIZED},
          this, check);
    watch({ChartSettings::SAFETY_DEPTH_INITIALIZED, ChartSettings::CHART_OBJECTS_VIEW_TYPE}, this, check);
    watch({TargetsSettings::AIS_SHOW, TargetsSettings::ARPA_Show}, this, check);
    watch({VesselSettings::VESSEL_IS_INITIALIZED}, this, check);
    checkSettings();

    // The radar model has to exist by now: without it nothing is connected, and later switching of
    // the layer is not followed.
    if (const auto *radar = guiModel<RadarSensorSettingsModel>()) {
        connect(radar, &RadarSensorSettingsModel::isRadarLayerOnChanged, this, &SystemStatusModel::checkRadarLayer);
        connect(radar, &RadarSensorSettingsModel::currentRadarIndexChanged, this, &SystemStatusModel::checkRadarLayer);
        checkRadarLayer();
    }
    alertsChanged();
}

void SystemStatusModel::alertsChanged(const bam::AlertPtr &changed)
{
    // The set holds the alerts that are silenced now, so repeated reports of one alert do no harm.
    // With two in it, the end of one silence leaves one, and the flag stays true.
    if (changed && changed->isSilenced())
        m_silenced.insert(changed);
    else if (changed)
        m_silenced.erase(changed);
    else if (const auto manager = app().getAlertsManager()) {
        // Emptied first, so that alerts which the manager no longer lists drop out.
        m_silenced.clear();
        for (const bam::AlertPtr &alert : manager->getAlerts(nullptr)) {
            if (alert->isSilenced())
                m_silenced.insert(alert);
        }
    }
    setAndNotify(this, m_alertsSilenced, !m_silenced.empty(), &SystemStatusModel::alertsSilencedChanged);
}

void SystemStatusModel::setIsScreenLatAbove85(bool above)
{
    showPermanentMessage("latAbove85", tr("The screen is beyond 85° latitude"), above);
}

void SystemStatusModel::setOverScaleInfo(bool overScaled, double factor)
{
    // Rounded to text before it is stored: 2.001 and 2.004 both give "2.00". The factor is ignored
    // when nothing is overscaled.
    const QString text = overScaled ? QString::number(factor, 'f', 2) : QString();
    setAndNotify(this, m_overScaledInfo, text, &SystemStatusModel::overScaledInfoChanged);
}

void SystemStatusModel::setBetterScaleInfo(bool available, const QString &cellName, int scale)
{
    // A scale of 12000 reads as the cell name followed by " 1:12000"; an empty text means there is
    // no better chart.
    const QString text = available ? cellName + " 1:" + QString::number(scale) : QString();
    setAndNotify(this, m_betterScaleInfo, text, &SystemStatusModel::isBetterScaleAvailableInfoChanged);
}

void SystemStatusModel::setIsEncUnderOwnshipOfficial(bool official)
{
    setAndNotify(this, m_isEncOfficial, official, &SystemStatusModel::isEncUnderOwnshipOfficialChanged);
}

void SystemStatusModel::setEncInUse(const QString &cellName)
{
    setAndNotify(this, m_encInUse, cellName, &SystemStatusModel::encInUseChanged);
    // Until the first report an empty name means not known rather than no chart. This has to be
    // set before the check below, or a first report of an empty name would raise no message.
    m_isEncInUseTold = true;
    checkPaperChart();
}

void SystemStatusModel::setIsOwnShipOffCharts(bool offCharts)
{
    m_isOwnShipOffCharts = offCharts;
    checkPaperChart();
}

/// Wherever the operator looks, a ship that no chart covers is navigated by paper.
void SystemStatusModel::checkPaperChart()
{
    // Either reason is enough, so the message stays while one of them holds: finding a cell in
    // view does not clear it for a ship that is off the charts.
    showPermanentMessage("LookPaperChart", tr("No ENC, use paper chart"),
                         (m_isEncInUseTold && m_encInUse.isEmpty()) || m_isOwnShipOffCharts);
}

void SystemStatusModel::setSse25EncName(const QString &cellName)
{
    const QString text = tr("SSE 25 - The permit for ENC %1 has expired. This cell may be out of date and MUST NOT be "
                            "used for Primary NAVIGATION");
    // The name is put in after translation, so one translated text serves all cells. An empty name
    // turns the condition off.
    showPermanentMessage("SSE_25", text.arg(cellName), !cellName.isEmpty());
}

void SystemStatusModel::setSse27EncName(const QString &cellName)
{
    const QString text = tr("SSE 27 - ENC.%1 is not up to date.A New Edition, Re-issue or Update for this cell is "
                            "missing and therefore MUST NOT be used for Primary NAVIGATION");
    showPermanentMessage("SSE_27", text.arg(cellName), !cellName.isEmpty());
}

void SystemStatusModel::checkSettings()
{
    // Generic because the keys come from several settings groups.
    const auto isOff = [](auto setting) { return !settings::get(setting).toBool(); };
    const bool managesUkc = !isOff(EcsSettings::UKC_MANAGEMENT_ENABLED);
    const bool showsOtherDate =
        as<ViewingDateType>(ChartSettings::CHART_OBJECTS_VIEW_TYPE) != ViewingDateType::CurrentDate;

    showPermanentMessage("AISLayer", tr("AIS layer is disabled"), isOff(TargetsSettings::AIS_SHOW));
    showPermanentMessage("ARPALayer", tr("ARPA layer is disabled"), isOff(TargetsSettings::ARPA_Show));
    showPermanentMessage("UserChartLayer", tr("User chart layer is disabled"),
                         isOff(EcsSettings::USER_CHART_OBJECTS_VISIBLE));
    showPermanentMessage("TimeConditional", tr("Display time conditional"), showsOtherDate);
    showPermanentMessage("vesselInitialize", tr("Ownship is not initialized! Setup vessel dimensions!"),
                         isOff(VesselSettings::VESSEL_IS_INITIALIZED));
    // This message and the next exclude each other: with UKC management on only the water level
    // matters, with it off only the safety depth.
    showPermanentMessage("wllInitialize", tr("The water level is not initialized!"),
                         managesUkc && isOff(EcsSettings::WATER_LEVEL_IS_INITIALIZED));
    showPermanentMessage("safetyInitialize", tr("UKC management is disabled, but the safety depth is not initialized!"),
                         !managesUkc && isOff(ChartSettings::SAFETY_DEPTH_INITIALIZED));
}

void SystemStatusModel::checkRadarLayer()
{
    // A boat without a radar is not reminded of its layer.
    const auto *radar = guiModel<RadarSensorSettingsModel>();
    // Index -1 stands for no radar chosen. With index 0 and the layer off the message is due; with
    // -1 it is not, which is why a change of index repeats this check too.
    const bool hidden = radar && radar->currentRadarIndex() != -1 && !radar->isRadarLayerOn();
    showPermanentMessage("RadarLayer", tr("Radar layer is disabled"), hidden);
}

} // namespace qorvanta::ecs::gui
