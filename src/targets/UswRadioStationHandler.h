#pragma once

#include "platform/sensors/SensorEvents.h"
#include "platform/sensors/SensorRecords.h"
#include "platform/support/BackgroundJobs.h"
#include "platform/support/Timer.h"
#include "targets/UswTarget.h"

#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace qorvanta::ecs {

/// Keeps the stations that the VHF radio reports over DSC, draws them, raises the alarms of those in distress and
/// remembers them across restarts. GUI thread; `getTarget` and `getAllTargets` may be called from any.
class UswRadioStationHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasDistressTarget READ hasDistressTarget WRITE setHasDistressTarget NOTIFY hasDistressTargetChanged)

public:
    /// The calls that may await their expansion, which follows within a second: more stations than call at once in
    /// any real distress.
    static constexpr std::size_t kMostPendingCalls = 1024;

    explicit UswRadioStationHandler(QObject *parent = nullptr);

    void initialize();
    /// Takes the stations off the chart and out of the alerts, and leaves the file as it is.
    void shutdown();

    /// A station's report of position and motion.
    void handleQelorInfo(const sensors::SensorDataEvent &event);
    /// A distress call, or the expansion that completes it.
    void addDistressInfo(const sensors::SensorDataEvent &event);

    bool getTarget(quint64 mmsi, ITargetSP &target) const;
    /// Appends them, oldest first.
    void getAllTargets(std::vector<ITargetSP> &targets) const;
    void setTargetSelection(const ITargetSP &target, bool selected);
    Q_INVOKABLE QVariantMap getSelectedTargetData() const;
    Q_INVOKABLE void stopSelectedTargetDistress();
    bool hasDistressTarget() const { return m_hasDistressTarget; }

    /// False, keeping the stations, when the file is absent or cannot be read; a damaged one counts as read and gives
    /// no station. One that is there but cannot be used is named to the operator, and nothing is saved to it until a
    /// later read succeeds.
    bool readJson();
    /// At once, after any write that the background still has to do.
    bool saveJson();
    /// Within a second, in the background: a flood of calls writes the file once a second, not once a call, and the
    /// window only copies the stations for it.
    void saveSoon();

public slots:
    void centerOnFirstDistressTarget();
    void setHasDistressTarget(bool hasDistressTarget);

signals:
    void hasDistressTargetChanged(bool hasDistressTarget);

private:
    using Station = std::shared_ptr<UswStation>;

    void handleDistressInfo(const std::shared_ptr<sensors::DistressInfo> &call, const std::string &port);
    void handleDistressAdditionalInfo(const std::shared_ptr<sensors::DistressAdditionalInfo> &expansion,
                                      const std::string &port);
    void tick();
    void calcHasDistressTarget();

    std::vector<Station> stations() const;
    Station find(quint64 mmsi) const;
    Station append(const UswTargetInfo &info);
    Station findOrAppend(quint64 mmsi);
    void discard(const Station &station);
    /// What the file is to hold; nothing while it is not to be written.
    std::optional<std::vector<UswTargetInfo>> toSave() const;

    mutable std::mutex m_stationsMutex;
    std::vector<Station> m_stations;
    /// Calls that await their expansion, by port and MMSI, newest last. Anyone with a transmitter can send calls whose
    /// expansion never comes, or an expansion of another's call on another port, so only the newest are kept, and an
    /// expansion completes the call of its own port alone.
    using PendingKey = std::pair<std::string, quint64>;
    struct PendingCall {
        std::shared_ptr<sensors::DistressInfo> call;
        std::list<PendingKey>::iterator age;
    };
    std::map<PendingKey, PendingCall> m_pendingCalls;
    std::list<PendingKey> m_pendingOrder;
    /// The same stations by their MMSI, so that a call finds its own among thousands at once.
    std::unordered_map<quint64, Station> m_stationsByMmsi;
    QString m_filePath; ///< empty before `initialize` and after `shutdown`
    bool m_hasDistressTarget = false;
    bool m_isFileKept = false; ///< the file could not be read, and is not to be written over
    support::Timer m_timer;
    support::Timer m_saveTimer;
    /// Last, so that it waits for its writes before the rest goes.
    support::SerialJobs m_writes;
};

} // namespace qorvanta::ecs
