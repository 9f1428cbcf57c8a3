#pragma once

#include "core/AlertHandle.h"
#include "core/Jobs.h"
#include "safety/GroundingCheckBase.h"
#include "safety/grounding/CheckRun.h"

namespace qorvanta::ecs {

/// Watches the water ahead. Every new position starts a run, which searches the charts on a worker from a copy of the
/// ship's state and the settings; its outcome is drawn and raises or rectifies the three grounding alerts.
/// Runs follow one another. GUI thread.
class GroundingCheck : public GroundingCheckBase
{
    Q_OBJECT

public:
    explicit GroundingCheck(QObject *parent = nullptr) : GroundingCheckBase(parent) {}

    bool initialize() override;
    /// Waits for the run under way and starts no other.
    void shutdown() override;

    /// The zone of confidence at the ship, as far as it has been asked for.
    int catzoc() const { return m_catzoc; }
    /// The objects behind the "Navigational hazard" alert.
    const ChartObjects &alertObjects() const { return m_report.hazardObjects; }
    /// Everything found in the ship's way.
    const ChartObjects &maneurZoneObjects() const { return m_report.zoneObjects; }

protected slots:
    void onOwnshipPositionChanged(double lat, double lon) override;

private:
    void startNextRun();
    void onRunFinished(const CheckOutcome &outcome);
    void createAlertKey();
    void updateAlerts() const;

    /// A run has been asked for since the last one started. However often the ship moves meanwhile, one run sees it
    /// all.
    bool m_isRunDue = false;
    int m_catzoc = IGroundCheckManager::kUnassessedZone;
    HazardReport m_report;

    bam::AlertPriority m_navHazardPriority = bam::AlertPriority::Warning;
    std::optional<AlertHandle> m_navHazardAlert;
    const AlertHandle m_crossContourAlert{"Cross fasety contour", bam::AlertId::GroundingAlarm};
    const AlertHandle m_specialAreaAlert{"Special area", bam::AlertId::HazardWarning};

    Jobs m_jobs;
};

} // namespace qorvanta::ecs
