#pragma once

#include "core/Jobs.h"
#include "platform/engine/ITarget.h"
#include "targets/ActiveBeaconAlerts.h"
#include "targets/LostTargetAlerts.h"
#include "targets/TargetCapacityAlerts.h"

#include <QObject>

#include <mutex>

struct ClickedPosInfo;

namespace qorvanta::ecs::vessel {

/// Holds the one selected target of the whole system, passes tracker commands to the radar, and watches the AIS
/// targets from a thread of its own. GUI thread; `getSelectedTarget` may be called from any.
class Targets : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNoTarget = -1;

    explicit Targets(QObject *parent = nullptr);

    ITargetSP getSelectedTarget() const;
    /// The TargetType of the selected target, or kNoTarget.
    Q_INVOKABLE int isTargetSelected() const;
    /// Picking the selected target again deselects it. Null only forgets the selection, without telling its keeper.
    void selectTarget(ITargetSP target);
    /// False when nothing was selected, or its keeper could not be told.
    bool clearSelection();

    Q_INVOKABLE void setTargetActive(int foid, bool active);
    Q_INVOKABLE bool resetTargetsPastTrack();

    bool aquireTrackerTarget(const QGeoCoordinate &position, double captureRadius);
    bool cancelTrackerTarget(const QGeoCoordinate &position, double captureRadius);
    static bool createTrackerData(const QGeoCoordinate &position, double captureRadius, ClickedPosInfo &info);

signals:
    void setAISActivateVisible(bool activate, int x, int y, int foid, bool visible);
    /// `foid` is the low half of the id.
    void targetSelected(int type, int foid);

private:
    void selectTargetInt(ITargetSP target);
    void asyncProcessTargets(const std::stop_token &stop);
    void processTargets();
    void dropVanishedSelection();

    mutable std::mutex m_selectionMutex;
    ITargetSP m_selected;

    // These two belong to the processing thread.
    TargetCapacityAlerts m_capacityAlerts;
    LostTargetAlerts m_lostAlerts;
    ActiveBeaconAlerts m_beaconAlerts;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs::vessel
