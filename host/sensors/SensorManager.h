#pragma once

#include "host/sensors/ManualNavigation.h"
#include "host/sensors/SensorSetup.h"
#include "host/sensors/SentenceBacklog.h"
#include "host/sensors/SentenceDecoder.h"
#include "host/sensors/SourceSelector.h"
#include "platform/sensors/ISensorManager.h"
#include "platform/support/Timer.h"

#include <QThread>

#include <functional>
#include <map>
#include <mutex>
#include <set>

namespace host {

class Sentence;

/// Turns what arrives on the ports into sensor events, and writes to the outputs. It is made, opened and destroyed
/// on the GUI thread; everything else may be called from any. The ports share one thread of their own.
class SensorManager : public qorvanta::sensors::ISensorManager
{
public:
    struct Options {
        QString setupFile;   ///< sensors.json; it need not exist
        QString stateFolder; ///< for the manual input and received files
        QStringList sources; ///< as after `--nmea`
    };

    /// Sees every understood sentence once, delivered or not, and whether it raises an alarm by itself. It runs under
    /// the manager's lock on any thread, so it must be quick and must not call the manager.
    using RawDataObserver = std::function<void(const qorvanta::sensors::SensorConfig &sensor, bool isPrimary,
                                               const qorvanta::sensors::SensorData &record, bool raisesAlarm)>;

    SensorManager(std::shared_ptr<qorvanta::event_dispatch::IEventDispatcher> dispatcher, Options options);
    ~SensorManager() override;

    /// Opens the ports and begins to post; called once the module listens.
    void open();
    /// Adds a source whose sensors are listed as their data arrives, under ids such as "GPS1". It ranks behind the
    /// sources before it. A name that is no port's address gets its lines through `receive` alone.
    void addSource(const std::string &source, std::optional<std::int64_t> timeoutMs = {});
    void addSensor(const SensorSetup &sensor);
    /// Takes one line from a source that keeps its own pace, such as the simulator.
    void receive(const std::string &source, std::string_view line,
                 const qorvanta::sensors::MEIProperties &properties = {});
    void setRawDataObserver(RawDataObserver observer);

    void getSensorConfigs(std::vector<qorvanta::sensors::SensorConfig> &configs) const override;
    std::uint64_t writeData(const std::string &sensorId, const std::string &data,
                            const qorvanta::sensors::WriteOptions &options = {}) override;
    std::string getOwnSfi() const override { return m_sfi; }
    void setPositionCorrection(double latitude, double longitude) override;
    void setHeadingCorrection(double heading) override;
    void setSpeedCorrection(double speedKn) override;
    void getPositionCorrection(double &latitude, double &longitude) const override;
    void getHeadingCorrection(double &heading) const override;
    void getSpeedCorrection(double &speedKn) const override;
    std::string getActiveSensor(qorvanta::sensors::SensorType type,
                                qorvanta::sensors::SensorDatatype dataType) const override;
    std::string getDisplayName(const std::string &sensorId) const override;
    void setManualPosition(const qorvanta::sensors::ManualPosition &position) override;
    qorvanta::sensors::ManualPosition getManualPosition() const override { return manualInput().position; }
    void setManualHeading(const qorvanta::sensors::ManualHeading &heading) override;
    qorvanta::sensors::ManualHeading getManualHeading() const override { return manualInput().heading; }
    void setManualSTW(const qorvanta::sensors::ManualSpeed &speed) override;
    qorvanta::sensors::ManualSpeed getManualSTW() const override { return manualInput().speed; }
    void setDrift(const qorvanta::sensors::Drift &drift) override;
    qorvanta::sensors::Drift getDrift() const override { return manualInput().drift; }
    int getDriftTimer() const override;
    bool isDeadReckoningInUse() const override { return manualInput().position.inUse; }

private:
    void onTick();
    /// What a port brings waits in its backlog until the GUI thread takes it; false while a recording's is full, so
    /// that its port waits.
    bool receiveFromPort(const std::string &source, std::string_view line,
                         const qorvanta::sensors::MEIProperties &properties);
    ManualInput manualInput() const;
    void changeManualInput(const std::function<void(ManualInput &)> &change);
    QString statePath(const char *name) const { return m_options.stateFolder + '/' + name; }
    /// "{}" for a file that is absent, or cannot be read and is therefore never saved.
    QByteArray readState(const char *name);
    void saveState(const char *name, const QByteArray &content);
    void receiveFile(const std::string &source, const qorvanta::sensors::BinaryFileData &file);

    // These need the lock.
    void connectSensor(const SensorSetup &sensor);
    void openPort(const std::string &name);
    void noteSensor(const SensorSetup &sensor);
    const SensorSetup *findSensor(const std::string &id) const;
    /// The sensor that takes what comes from that source and TAG source.
    const SensorSetup *findSensor(const std::string &source, const std::string &tagSource,
                                  qorvanta::sensors::SensorType type) const;
    const SensorSetup *sensorFor(const std::string &source, const std::string &tagSource,
                                 const qorvanta::sensors::SensorData &record);
    /// A recalled receiver keeps the id and the rank that it had, where they are free.
    const SensorSetup *listSensor(const std::string &source, const std::optional<std::string> &tagSource,
                                  qorvanta::sensors::SensorType type, const SensorSetup *recalled = nullptr);
    /// The id of a newly listed receiver: one that no other has, nor an entry of the listed sensors' file.
    std::string freeId(const std::string &source, qorvanta::sensors::SensorType type) const;
    /// A receiver of the source and type that nobody configured and that has not been heard within its timeout.
    const SensorSetup *silentListedSensor(const std::string &source, qorvanta::sensors::SensorType type) const;
    void forgetListedSensor(const std::string &id);
    void recallListedSensors();
    void recallListedSensors(const std::string &source);
    void saveListedSensors();
    /// The window names what a source sends that no sensor takes.
    void noteUnused(const std::string &source, const std::string &tagSource, qorvanta::sensors::SensorType type);
    void showSourceNotices(std::int64_t nowMs);
    void takeBackNotice(const std::string &key);
    /// What a sentence delivers, and what the raw-sentence log keeps of it.
    struct Admitted {
        qorvanta::sensors::SensorConfig sensor;
        std::shared_ptr<qorvanta::sensors::SensorData> mainRecord;
        bool isPrimary = false;
        bool raisesAlarm = false;
        std::vector<qorvanta::sensors::SensorDataEvent> events;
    };
    std::optional<Admitted> admitSentence(const std::string &source, const Sentence &sentence,
                                          const qorvanta::sensors::MEIProperties &properties);
    std::optional<qorvanta::sensors::SensorDataEvent>
    admitRecord(const SensorSetup &sensor, const std::shared_ptr<qorvanta::sensors::SensorData> &record);
    void deliver(const Admitted &admitted);
    /// Decodes what a port brought, once the GUI thread takes it.
    void deliverTaken(const std::string &source, const SentenceBacklog::Entry &entry);
    /// Needs the backlogs' lock.
    void scheduleTake();
    void reportDrops(std::int64_t nowMs);
    void showDrops(std::int64_t nowMs);

    /// On the GUI thread: a share of each backlog.
    void takeBacklogs();
    void reckon();
    void postManualValues();
    void saveManualInput();

    const std::shared_ptr<qorvanta::event_dispatch::IEventDispatcher> m_dispatcher;
    const Options m_options;
    std::string m_sfi;

    mutable std::mutex m_mutex;
    bool m_isOpen = false;
    std::vector<std::string> m_sources;
    std::map<std::string, std::optional<std::int64_t>> m_sourceTimeoutsMs;
    std::vector<SensorSetup> m_sensors;
    std::vector<SensorSetup> m_listedSensors; ///< those of m_sensors that nobody configured
    /// When each sensor was last heard since the start.
    std::map<std::string, std::int64_t> m_heardMs;
    /// The entries of the listed sensors' file that could not be used, written back as they were.
    QJsonArray m_leftOutListed;
    /// The ids that the listed sensors' file gives, which no other receiver may take: the module keeps settings by id.
    std::set<std::string> m_heldIds;
    /// The receivers of the listed sensors' file whose source is not added yet.
    std::vector<SensorSetup> m_unrecalled;
    struct UnusedNotice {
        std::vector<std::string> tagSources; ///< the first few that were named
        bool hasMore = false;
        std::int64_t lastMs = 0;
    };
    /// By source and type: the TAG sources whose sentences are used for nothing.
    std::map<std::pair<std::string, qorvanta::sensors::SensorType>, UnusedNotice> m_unusedSources;
    struct NewReceiver {
        std::string cameBeside; ///< the receiver in use when it was first heard
        std::string shown;      ///< what the window says of it
    };
    /// The position receivers listed since the start: the window names them while they stand by beside the one in use,
    /// or are used in its place.
    std::map<std::string, NewReceiver> m_newReceivers;
    std::set<std::string> m_openPorts;
    std::set<std::string> m_liveSources;       ///< those that are ports to real equipment
    std::set<std::string> m_recordings;        ///< those that replay a recording, with its pauses cut short
    std::set<std::string> m_simulatingSensors; ///< receivers that have said that they are in simulator mode
    SentenceDecoder m_decoder;
    SourceSelector m_selector;
    ManualNavigation m_manual;
    RawDataObserver m_rawDataObserver;
    std::uint64_t m_lastMessageId;
    std::int64_t m_lastTickMs = 0;
    bool m_hasSkippedExpiry = false;
    std::int64_t m_reckonedUntilMs = 0;
    std::int64_t m_lastSaveMs = 0;
    std::int64_t m_lastDropReportMs = 0;
    struct DropNotice {
        std::int64_t lastMs = 0; ///< when it last dropped
        bool hasLost = false;    ///< whether it dropped any that nothing newer replaced
        bool isUnread = false;   ///< whether the system dropped any before they were read
    };
    /// The sources that the window says drop sentences.
    std::map<std::string, DropNotice> m_droppingSources;
    /// Guards the members from here to m_lastTakeMs, which the ports' thread shares. Where both locks are needed, it is
    /// taken after m_mutex, never before it.
    std::mutex m_backlogMutex;
    std::map<std::string, SentenceBacklog> m_backlogs; ///< by port, once it is opened
    std::set<std::string> m_heldBackSources;           ///< recordings whose ports were told that their backlog is full
    /// Whether the sensor that the sentences of a source and type go to takes them, once there is one.
    std::map<std::pair<std::string, qorvanta::sensors::SensorType>, bool> m_sensorsTaking;
    std::set<std::string> m_listingSources; ///< those of m_sources: their new sensors are listed as they speak
    bool m_isTakeDue = false;
    std::int64_t m_lastTakeMs = 0;

    support::Timer m_timer;
    QObject m_guiContext; ///< on the GUI thread, which takes the backlogs
    QThread m_portThread;
    QObject *m_ports; ///< lives on the ports' thread, as their parent
    /// The state files whose last write failed, with what they should hold. On the ports' thread.
    std::map<const char *, QByteArray> m_unsavedStates;
    /// The state files that are kept as they are, found while the manager is made.
    std::set<std::string> m_unreadableStates;
};

} // namespace host
