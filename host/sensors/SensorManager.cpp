#include "host/sensors/SensorManager.h"

#include "host/framework/Logger.h"
#include "host/framework/OwnFile.h"
#include "host/sensors/Angles.h"
#include "host/sensors/Sentence.h"
#include "host/sensors/ports/Port.h"
#include "platform/framework/StoreWrites.h"
#include "platform/support/Clock.h"
#include "platform/support/StoredFile.h"

#include <QDir>
#include <QGeoCoordinate>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace host {

using namespace qorvanta::sensors;
namespace Clock = support::Clock;

namespace {

constexpr int kTickMs = 1000;
constexpr std::int64_t kStallMs = 3000;
constexpr std::int64_t kReckoningSaveIntervalMs = 30'000;
/// Sensors that nobody configured rank behind those with the usual priorities.
constexpr unsigned kFirstListedPriority = 11;
/// The TAG sources that the window names of those whose sentences are used for nothing; the log has them all.
constexpr std::size_t kShownUnusedSources = 3;
/// A source that has sent nothing used for nothing for this long is no longer named.
constexpr std::int64_t kUnusedNoticeMs = 10'000;
constexpr std::size_t kLongestShownTag = 24;
constexpr char kManualInputFile[] = "manual-input.json";
constexpr char kListedSensorsFile[] = "listed-sensors.json";
/// However fast the sources, the GUI thread takes their sentences at most this often.
constexpr std::int64_t kTakeIntervalMs = 20;
constexpr std::int64_t kDropReportIntervalMs = 10'000;
/// A source that has dropped nothing for this long is no longer said to be too fast: as long as the sensor trouble.
constexpr std::int64_t kDropNoticeMs = 10'000;

template <typename T>
T option(const WriteOptions &options, WriteOption key)
{
    const auto found = options.find(key);
    const T *value = found == options.end() ? nullptr : std::any_cast<T>(&found->second);
    return value ? *value : T{};
}

Port::Message messageOf(const std::string &data, const WriteOptions &options)
{
    return {.data = data,
            .isFile = option<bool>(options, WriteOption::IsFile),
            .destinations = option<std::vector<std::string>>(options, WriteOption::Destinations),
            .headerLines = option<std::vector<std::string>>(options, WriteOption::HeaderLines),
            .contentType = option<std::string>(options, WriteOption::ContentType),
            .blockReference = option<std::string>(options, WriteOption::BlockReference)};
}

const std::string &idOf(const SensorSetup &sensor)
{
    return sensor.config.id;
}

/// Named in the window in full; the log has them all.
constexpr int kShownProblems = 3;

/// Tells the operator what of the file is left out.
void reportProblems(const QString &path, const SensorsFile &file,
                    qorvanta::event_dispatch::IEventDispatcher &dispatcher)
{
    if (file.problems.isEmpty())
        return;
    for (const QString &problem : file.problems)
        HOST_LOG(Error) << path << ": " << problem;
    QStringList shown = file.problems.mid(0, kShownProblems);
    if (file.problems.size() > kShownProblems)
        shown << QString("%1 more").arg(file.problems.size() - kShownProblems);
    const bool isWhollyLost = file.sources.empty() && file.sensors.empty();
    dispatcher.post(Events::StoreWrites,
                    damagedReport(DataStore::Settings, path, shown.join("; "),
                                  isWhollyLost ? "its sensors and sources are left out" : "the rest of it is used"));
}

/// The setup, and what the operator is to be told of it. The host never writes this file.
SensorsFile readSetup(const QString &path, qorvanta::event_dispatch::IEventDispatcher &dispatcher)
{
    const OwnFile read = OwnFile::read(path);
    if (read.isUnreadable()) {
        dispatcher.post(Events::StoreWrites,
                        unreadableReport(DataStore::Settings, path, read.error,
                                         "its sensors and sources are left out until it can be read"));
        return {};
    }
    const SensorsFile file = SensorsFile::parse(QFile::exists(path) ? read.content : QByteArray("{}"));
    reportProblems(path, file, dispatcher);
    return file;
}

/// A TAG source comes from the wire: the window shows no more than the start of a long one.
std::string quotedTag(const std::string &tagSource)
{
    const QString text = QString::fromStdString(tagSource);
    const QString shown = text.size() > int(kLongestShownTag) ? text.left(kLongestShownTag) + "…" : text;
    return '"' + shown.toStdString() + '"';
}

std::string shownTag(const std::string &tagSource)
{
    return tagSource.empty() ? "without a TAG source" : "of TAG source " + quotedTag(tagSource);
}

/// The message of the window that names what one source sends.
std::string noticeKey(const std::string &source, const std::string &what)
{
    return "sensors " + source + ' ' + what;
}

/// The date and time that a sentence gives with its fix, as RMC does.
std::optional<std::int64_t> utcOf(const SensorRecords &records)
{
    for (const auto &record : records) {
        if (const auto *time = dynamic_cast<const GnssDatetime *>(record.get()))
            return time->utcMs;
    }
    return std::nullopt;
}

} // namespace

SensorManager::SensorManager(std::shared_ptr<qorvanta::event_dispatch::IEventDispatcher> dispatcher, Options options)
    : m_dispatcher(std::move(dispatcher)),
      m_options(std::move(options)),
      m_selector(*m_dispatcher),
      // Other stations keep block ids across our restarts, so the numbers must not begin alike each time.
      m_lastMessageId(QRandomGenerator::global()->bounded(1U << 30)),
      m_ports(new QObject)
{
    SensorsFile file = readSetup(m_options.setupFile, *m_dispatcher);
    m_sfi = file.sfi;
    m_sensors = std::move(file.sensors);
    std::ranges::for_each(m_sensors, std::bind_front(&SensorManager::noteSensor, this));
    for (const QString &source : m_options.sources)
        addSource(source.toStdString());
    for (const std::string &source : file.sources)
        addSource(source);
    recallListedSensors();
    m_manual.input = ManualInput::fromJson(readState(kManualInputFile));

    QObject::connect(&m_timer, &support::Timer::timeout, [this] { onTick(); });
    QObject::connect(&m_portThread, &QThread::finished, m_ports, &QObject::deleteLater);
    m_ports->moveToThread(&m_portThread);
    m_portThread.setObjectName("Sensor ports");
    m_portThread.start();
}

SensorManager::~SensorManager()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_manual.input.position.inUse)
            saveManualInput();
    }
    // Queued behind the writes that are still waiting.
    QMetaObject::invokeMethod(m_ports, [this] { m_portThread.quit(); });
    m_portThread.wait();
}

void SensorManager::open()
{
    const std::lock_guard lock(m_mutex);
    if (std::exchange(m_isOpen, true))
        return;
    m_lastTickMs = m_reckonedUntilMs = m_lastSaveMs = Clock::steadyMs();
    for (const std::string &source : m_sources)
        openPort(source);
    for (const SensorSetup &sensor : m_sensors)
        connectSensor(sensor);
    postManualValues();
    m_timer.start(kTickMs);
}

void SensorManager::addSource(const std::string &source, std::optional<std::int64_t> timeoutMs)
{
    const std::lock_guard lock(m_mutex);
    if (std::ranges::count(m_sources, source))
        return;
    m_sources.push_back(source);
    m_sourceTimeoutsMs[source] = timeoutMs;
    {
        const std::lock_guard backlogLock(m_backlogMutex);
        m_listingSources.insert(source);
    }
    recallListedSensors(source);
    if (m_isOpen)
        openPort(source);
}

void SensorManager::addSensor(const SensorSetup &sensor)
{
    const std::lock_guard lock(m_mutex);
    m_sensors.push_back(sensor);
    m_sensors.back().config.hasOutput = !sensor.output.empty();
    noteSensor(sensor);
    if (m_isOpen) {
        connectSensor(sensor);
        m_dispatcher->post(Events::SensorConfigChanged, m_sensors.back().config);
    }
}

void SensorManager::setRawDataObserver(RawDataObserver observer)
{
    const std::lock_guard lock(m_mutex);
    m_rawDataObserver = std::move(observer);
}

void SensorManager::connectSensor(const SensorSetup &sensor)
{
    if (!sensor.config.active)
        return;
    openPort(sensor.source);
    openPort(sensor.output);
    // Only a configured sensor is missed before it has spoken.
    if (!sensor.source.empty() && !std::ranges::count(m_listedSensors, sensor.config.id, idOf))
        m_selector.expect(sensor, Clock::steadyMs());
}

/// Needs the lock. The first sensor of a source and type is the one that its sentences go to, for good.
void SensorManager::noteSensor(const SensorSetup &sensor)
{
    const std::lock_guard backlogLock(m_backlogMutex);
    m_sensorsTaking.try_emplace({sensor.source, sensor.config.type}, sensor.config.active);
}

void SensorManager::openPort(const std::string &name)
{
    const QString text = QString::fromStdString(name);
    const auto address = PortAddress::parse(text);
    if (!address || !m_openPorts.insert(name).second)
        return;
    if (address->kind != PortAddress::Kind::Replay && address->kind != PortAddress::Kind::Exchange)
        m_liveSources.insert(name);
    if (address->kind == PortAddress::Kind::Replay)
        m_recordings.insert(name);
    {
        const std::lock_guard backlogLock(m_backlogMutex);
        m_backlogs.try_emplace(name, address->kind == PortAddress::Kind::Replay);
    }

    const Port::Listener listener{
        .onLine = std::bind_front(&SensorManager::receiveFromPort, this, name),
        .onFile = std::bind_front(&SensorManager::receiveFile, this, name),
        .onStatus =
            [this, text](const QString &problem) {
                if (problem.isEmpty())
                    HOST_LOG(Info) << text << ": open";
                else
                    HOST_LOG(Warning) << text << ": " << problem;
                m_dispatcher->post(Events::PortConnectionStatus, text.toStdString());
            },
        .onUnread =
            [this, name](std::uint64_t count) {
                const std::lock_guard backlogLock(m_backlogMutex);
                if (const auto found = m_backlogs.find(name); found != m_backlogs.end())
                    found->second.noteUnread(count);
            },
    };
    const Port::Station station{m_sfi, statePath("received")};
    QMetaObject::invokeMethod(m_ports, [=, this] { Port::open(*address, station, listener, m_ports, text); });
}

void SensorManager::receive(const std::string &source, std::string_view line, const MEIProperties &properties)
{
    const auto sentence = Sentence::parse(line);
    const std::lock_guard lock(m_mutex);
    if (!sentence || !m_isOpen)
        return;
    if (const auto entry = admitSentence(source, *sentence, properties))
        deliver(*entry);
}

/// On the ports' thread, which must keep up with a flood: the sentence is only checked and sorted here, and decoded
/// once the GUI thread takes it. It needs only the backlogs' lock, never the manager's, which decoding holds.
bool SensorManager::receiveFromPort(const std::string &source, std::string_view line, const MEIProperties &properties)
{
    const auto sentence = Sentence::parse(line);
    const auto main = sentence ? SentenceDecoder::mainRecord(*sentence) : std::nullopt;
    if (!main)
        return true;
    // A damaged sentence is no newer reading, so it takes the place of none.
    const bool isDamaged = sentence->checksum() == Sentence::Checksum::Bad;
    SentenceBacklog::Entry entry{.kind = isDamaged ? std::string() : sentenceKind(*sentence, main->dataType),
                                 .isOwnShip = isOwnShipMeasurement(main->dataType),
                                 .isAlarm = !isDamaged && raisesAlarm(*sentence, main->dataType),
                                 .isAis = main->dataType == SensorDatatype::AisTarget ||
                                          main->dataType == SensorDatatype::AisOwnShip,
                                 .part = sentencePart(*sentence),
                                 .line = std::string(line),
                                 .properties = properties};

    const std::lock_guard lock(m_backlogMutex);
    const auto found = m_backlogs.find(source);
    // What no sensor would take is left out here, so that it costs the rest of its stream nothing.
    const auto sensor = m_sensorsTaking.find({source, main->type});
    const bool isTaken = sensor == m_sensorsTaking.end() ? m_listingSources.contains(source) : sensor->second;
    if (found == m_backlogs.end() || (!isTaken && !main->givesVariation))
        return true;
    SentenceBacklog &backlog = found->second;
    backlog.add(std::move(entry), Clock::steadyMs());
    scheduleTake();
    if (!backlog.isFull())
        return true;
    m_heldBackSources.insert(source);
    return false;
}

/// Needs the lock.
std::optional<SensorManager::Admitted> SensorManager::admitSentence(const std::string &source, const Sentence &sentence,
                                                                    const MEIProperties &properties)
{
    const std::string tagSource(sentence.tagSource());
    // Whether a sounder sends DPT is its own affair, while a gyro's heading still silences the magnetic compass of
    // every receiver on its port.
    const auto main = SentenceDecoder::mainRecord(sentence);
    const bool isOwnSounder = main && main->type == SensorType::EchoSounder && !tagSource.empty();
    const SensorRecords records =
        m_decoder.decode(sentence, isOwnSounder ? source + " s:" + tagSource : source, Clock::steadyMs());
    const SensorSetup *sensor = records.empty() ? nullptr : sensorFor(source, tagSource, *records.front());
    if (!sensor || !sensor->config.active)
        return std::nullopt;

    Admitted entry{.sensor = sensor->config,
                   .mainRecord = records.front(),
                   .raisesAlarm = raisesAlarm(sentence, records.front()->dataType())};
    const bool isDamaged = records.front()->hasChecksum && !records.front()->isChecksumValid;
    if (!isDamaged)
        m_heardMs.insert_or_assign(sensor->config.id, Clock::steadyMs());
    // A fix off the receiver's timeline, such as one that a multiplexer sends again after it reconnects, one dated a
    // day back or one stamped far ahead, would move the own ship away and back: nothing of its sentence is used.
    const auto *fix = dynamic_cast<const GnssLatLon *>(records.front().get());
    const bool isPaced = !m_recordings.contains(source);
    if (fix && !isDamaged &&
        m_selector.isOffTimeline(sensor->config.id, *fix, utcOf(records), isPaced, Clock::steadyMs()))
        return entry;
    for (const auto &record : records) {
        record->meiProperties = properties;
        if (auto *time = dynamic_cast<GnssDatetime *>(record.get())) {
            time->isLive = m_liveSources.contains(source) && !m_simulatingSensors.contains(sensor->config.id) &&
                           !sentence.timeStampMs();
        }
        auto event = admitRecord(*sensor, record);
        if (record == records.front())
            entry.isPrimary = event.has_value();
        if (event)
            entry.events.push_back(std::move(*event));
    }
    return entry;
}

/// Needs the lock.
void SensorManager::deliverTaken(const std::string &source, const SentenceBacklog::Entry &entry)
{
    if (const auto sentence = Sentence::parse(entry.line)) {
        if (const auto admitted = admitSentence(source, *sentence, entry.properties))
            deliver(*admitted);
    }
}

/// Needs the lock.
void SensorManager::deliver(const Admitted &entry)
{
    for (const SensorDataEvent &event : entry.events)
        m_dispatcher->post(Events::SensorData, event);
    if (m_rawDataObserver)
        m_rawDataObserver(entry.sensor, entry.isPrimary, *entry.mainRecord, entry.raisesAlarm);
}

/// Needs the backlogs' lock. A sentence that comes after the last take waits a little, so that a flood reaches the GUI
/// thread in a few large steps, not in countless small ones.
void SensorManager::scheduleTake()
{
    if (std::exchange(m_isTakeDue, true))
        return;
    const std::int64_t delayMs = std::max<std::int64_t>(0, m_lastTakeMs + kTakeIntervalMs - Clock::steadyMs());
    QMetaObject::invokeMethod(
        &m_guiContext,
        [this, delayMs] {
            if (delayMs == 0)
                takeBacklogs();
            else
                support::Timer::singleShot(int(delayMs), &m_guiContext, [this] { takeBacklogs(); });
        },
        Qt::QueuedConnection);
}

void SensorManager::takeBacklogs()
{
    std::vector<std::pair<std::string, std::vector<SentenceBacklog::Entry>>> taken;
    std::vector<std::string> resumed;
    {
        const std::lock_guard lock(m_backlogMutex);
        m_isTakeDue = false;
        m_lastTakeMs = Clock::steadyMs();
        bool isAnyLeft = false;
        for (auto &[source, backlog] : m_backlogs) {
            if (backlog.size() > 0)
                taken.emplace_back(source, backlog.take(SentenceBacklog::kTakenAtOnce, m_lastTakeMs));
            isAnyLeft |= backlog.size() > 0;
            if (!backlog.isFull() && m_heldBackSources.erase(source))
                resumed.push_back(source);
        }
        if (isAnyLeft)
            scheduleTake();
    }
    {
        const std::lock_guard lock(m_mutex);
        for (const auto &[source, entries] : taken) {
            for (const SentenceBacklog::Entry &entry : entries)
                deliverTaken(source, entry);
        }
    }
    for (const std::string &source : resumed) {
        QMetaObject::invokeMethod(m_ports, [this, name = QString::fromStdString(source)] {
            if (Port *port = m_ports->findChild<Port *>(name, Qt::FindDirectChildrenOnly))
                port->resume();
        });
    }
}

/// Needs the lock.
void SensorManager::reportDrops(std::int64_t nowMs)
{
    if (nowMs - m_lastDropReportMs < kDropReportIntervalMs)
        return;
    m_lastDropReportMs = nowMs;
    const std::lock_guard backlogLock(m_backlogMutex);
    for (auto &[source, backlog] : m_backlogs) {
        if (const std::uint64_t count = backlog.takeDropCount())
            HOST_LOG(Warning) << source << ": " << count
                              << " sentences dropped, as they came faster than the window could take them";
        if (const std::uint64_t unread = backlog.takeUnreadCount())
            HOST_LOG(Warning) << source << ": " << unread
                              << " datagrams dropped by the system, as they came faster than they could be read";
    }
}

/// Needs the lock. The window says which source loses sentences, in words of its own, until it has lost none for a
/// while.
void SensorManager::showDrops(std::int64_t nowMs)
{
    const std::lock_guard backlogLock(m_backlogMutex);
    for (auto &[source, backlog] : m_backlogs) {
        const bool hasDropped = backlog.takeHasDropped();
        const bool hasLost = backlog.takeHasLost();
        const bool hasUnread = backlog.takeHasUnread();
        const auto shown = m_droppingSources.find(source);
        const bool isShown = shown != m_droppingSources.end();
        const bool wasLost = isShown && shown->second.hasLost;
        const bool wasUnread = isShown && shown->second.isUnread;
        if (hasDropped) {
            m_droppingSources.insert_or_assign(
                source, DropNotice{.lastMs = nowMs, .hasLost = hasLost || wasLost, .isUnread = hasUnread || wasUnread});
        }
        const bool isOver = isShown && !hasDropped && nowMs - shown->second.lastMs >= kDropNoticeMs;
        if (isOver)
            m_droppingSources.erase(shown);
        // Once something was lost that nothing newer replaced, or the system dropped some, the window says so.
        const bool isNews = hasDropped && (!isShown || (hasLost && !wasLost) || (hasUnread && !wasUnread));
        if (!isOver && !isNews)
            continue;
        std::string text;
        if (hasDropped) {
            text = source + ": sentences dropped: they came faster than " +
                   (hasUnread || wasUnread ? "they could be read" : "the window can take them") + ", and " +
                   (hasLost || wasLost ? "some were lost that nothing newer replaced"
                                       : "the newest of each kind was kept");
        }
        m_dispatcher->post(Events::StoreWrites, StoreWrites{.store = DataStore::Settings,
                                                            .error = text,
                                                            .source = "sensors " + source,
                                                            .isStandalone = true});
    }
}

void SensorManager::receiveFile(const std::string &source, const BinaryFileData &file)
{
    const std::lock_guard lock(m_mutex);
    const SensorSetup *sensor = findSensor(source, {}, SensorType::Route);
    m_dispatcher->post(Events::SensorBinaryData,
                       SensorBinaryDataEvent{std::make_shared<BinaryFileData>(file), sensor ? sensor->config.id : ""});
}

std::optional<SensorDataEvent> SensorManager::admitRecord(const SensorSetup &sensor,
                                                          const std::shared_ptr<SensorData> &record)
{
    if (auto *position = dynamic_cast<GnssLatLon *>(record.get())) {
        position->offsetX = sensor.config.offsetX;
        position->offsetY = sensor.config.offsetY;
        if (position->modeIndicator == GnssModeIndicator::Simulator)
            m_simulatingSensors.insert(sensor.config.id);
    }
    m_manual.correct(*record);
    if (!m_selector.admit(sensor, *record, Clock::steadyMs()))
        return std::nullopt;

    m_manual.follow(*record);
    return SensorDataEvent{.dataType = record->dataType(),
                           .data = record,
                           .sensorName = sensor.config.id,
                           .receiveTimeMs = Clock::nowMs(),
                           .port = sensor.source};
}

const SensorSetup *SensorManager::findSensor(const std::string &id) const
{
    const auto found = std::ranges::find(m_sensors, id, idOf);
    return found == m_sensors.end() ? nullptr : &*found;
}

const SensorSetup *SensorManager::findSensor(const std::string &source, const std::string &tagSource,
                                             SensorType type) const
{
    // One that names the TAG source comes before one that takes all of its source. Targets and messages come to one
    // sensor of the port whatever their TAG source, as a call and its expansion may come from two.
    enum class Takes { Named, All, Any };
    for (const Takes pass : {Takes::Named, Takes::All, Takes::Any}) {
        if (pass == Takes::Any && isToldApartByTag(type))
            break;
        const auto found = std::ranges::find_if(m_sensors, [&](const SensorSetup &sensor) {
            const bool takes =
                pass == Takes::Any ||
                (sensor.tagSource ? pass == Takes::Named && *sensor.tagSource == tagSource : pass == Takes::All);
            return takes && sensor.config.type == type && sensor.source == source;
        });
        if (found != m_sensors.end())
            return &*found;
    }
    return nullptr;
}

const SensorSetup *SensorManager::sensorFor(const std::string &source, const std::string &tagSource,
                                            const SensorData &record)
{
    const SensorType type = record.type();
    if (const SensorSetup *known = findSensor(source, tagSource, type))
        return known;
    // Noise must not invent a sensor, and routes travel only where that was asked for.
    const bool isDamaged = record.hasChecksum && !record.isChecksumValid;
    if (isDamaged || type == SensorType::Route)
        return nullptr;
    if (!std::ranges::count(m_sources, source)) {
        // Receivers that the setup names on this source are used, and the others are named.
        const bool isConfigured = std::ranges::any_of(m_sensors, [&](const SensorSetup &sensor) {
            return sensor.source == source && sensor.config.type == type;
        });
        if (isConfigured && isToldApartByTag(type))
            noteUnused(source, tagSource, type);
        return nullptr;
    }

    const SensorSetup *sensor =
        listSensor(source, isToldApartByTag(type) ? std::optional(tagSource) : std::nullopt, type);
    if (!sensor)
        return nullptr;
    m_dispatcher->post(Events::SensorConfigChanged, sensor->config);
    saveListedSensors();
    if (type == SensorType::Position)
        m_newReceivers.try_emplace(sensor->config.id,
                                   NewReceiver{.cameBeside = m_selector.activeSensor(SensorDatatype::LatLon)});
    return sensor;
}

/// Null when the source has as many receivers of the type as it may, and all of them speak.
const SensorSetup *SensorManager::listSensor(const std::string &source, const std::optional<std::string> &tagSource,
                                             SensorType type, const SensorSetup *recalled)
{
    const auto isSibling = [&](const SensorSetup &sensor) {
        return sensor.source == source && sensor.config.type == type;
    };
    const bool isFull = std::ranges::count_if(m_listedSensors, isSibling) >= kMostTagSources;
    const SensorSetup *silent = isFull && !recalled ? silentListedSensor(source, type) : nullptr;
    if (isFull && !silent) {
        if (!recalled)
            noteUnused(source, tagSource.value_or(""), type);
        return nullptr;
    }
    // Chosen while a silent one still has its id, so that the one that takes its place does not take its settings too.
    const bool isIdKept = recalled && recalled->config.id.starts_with(idStem(type)) && !findSensor(recalled->config.id);
    const std::string id = isIdKept ? recalled->config.id : freeId(source, type);
    if (silent) {
        // A receiver that has fallen silent, or has not been heard since the start, makes way for one that speaks: a
        // port that once heard others does not keep its own receiver out for good.
        HOST_LOG(Warning) << source << ": " << silent->config.id << ", silent, makes way for the receiver "
                          << shownTag(tagSource.value_or(""));
        forgetListedSensor(std::string(silent->config.id));
    }
    // The receivers that share a port rank in the order in which they were first heard, behind the first of every
    // source; one that is gone leaves its rank to the next that comes.
    std::set<unsigned> ranks;
    for (const SensorSetup &sibling : m_listedSensors | std::views::filter(isSibling))
        ranks.insert(sibling.rank.value_or(0));
    const std::optional<unsigned> rank = recalled ? recalled->rank : std::nullopt;
    unsigned slot = rank && !ranks.contains(*rank) ? *rank : 0;
    while (ranks.contains(slot))
        ++slot;
    const auto place = unsigned(std::ranges::find(m_sources, source) - m_sources.begin());
    const unsigned priority = kFirstListedPriority + place + slot * unsigned(m_sources.size());
    const SensorConfig config{.type = type, .id = id, .name = id, .priority = priority};
    const SensorSetup &sensor = m_sensors.emplace_back(
        m_listedSensors.emplace_back(SensorSetup{config, source, {}, m_sourceTimeoutsMs[source], tagSource, slot}));
    noteSensor(sensor);
    return &sensor;
}

std::string SensorManager::freeId(const std::string &source, SensorType type) const
{
    // Counting from the source's place keeps an id the same whichever source speaks first.
    const auto place = unsigned(std::ranges::find(m_sources, source) - m_sources.begin());
    std::string id;
    for (unsigned number = place + 1; id.empty() || findSensor(id) || m_heldIds.contains(id); ++number)
        id = idStem(type) + std::to_string(number);
    return id;
}

/// The first in rank of them, so that the one that comes takes the best place that is free.
const SensorSetup *SensorManager::silentListedSensor(const std::string &source, SensorType type) const
{
    const std::int64_t nowMs = Clock::steadyMs();
    const SensorSetup *silent = nullptr;
    for (const SensorSetup &sensor : m_listedSensors) {
        if (sensor.source != source || sensor.config.type != type)
            continue;
        const auto heard = m_heardMs.find(sensor.config.id);
        const bool isSilent =
            heard == m_heardMs.end() || nowMs - heard->second > sensor.timeoutMs.value_or(kMeasurementTimeoutMs);
        if (isSilent && (!silent || sensor.rank < silent->rank))
            silent = &sensor;
    }
    return silent;
}

void SensorManager::forgetListedSensor(const std::string &id)
{
    const SensorSetup *sensor = findSensor(id);
    if (!sensor)
        return;
    const SensorInfo info{sensor->config.type, id};
    if (const auto named = m_newReceivers.find(id); named != m_newReceivers.end()) {
        if (!named->second.shown.empty())
            takeBackNotice(noticeKey(sensor->source, id));
        m_newReceivers.erase(named);
    }
    std::erase_if(m_listedSensors, [&](const SensorSetup &listed) { return listed.config.id == id; });
    std::erase_if(m_sensors, [&](const SensorSetup &known) { return known.config.id == id; });
    m_heardMs.erase(id);
    m_simulatingSensors.erase(id);
    m_selector.forget(id);
    m_dispatcher->post(Events::SensorDeleted, info);
}

/// The module drops its settings for a sensor that is missing from the list, such as an echo sounder's offsets, so
/// what was heard on a source before is listed from the start.
void SensorManager::recallListedSensors()
{
    const QString path = statePath(kListedSensorsFile);
    auto file = SensorsFile::parse(readState(kListedSensorsFile), true);
    reportProblems(path, file, *m_dispatcher);
    m_leftOutListed = file.leftOut;
    // What a damaged entry names stays its own until it is mended, and no receiver takes the id of one recalled after
    // it, or of one whose source is added later.
    for (const QJsonValue &entry : m_leftOutListed)
        m_heldIds.insert(entry["id"].toString().toStdString());
    std::ranges::transform(file.sensors, std::inserter(m_heldIds, m_heldIds.end()), idOf);
    m_unrecalled = std::move(file.sensors);
    for (const std::string &source : std::vector(m_sources))
        recallListedSensors(source);
}

void SensorManager::recallListedSensors(const std::string &source)
{
    const auto isOfSource = [&](const SensorSetup &sensor) { return sensor.source == source; };
    for (const SensorSetup &sensor : m_unrecalled | std::views::filter(isOfSource)) {
        const SensorType type = sensor.config.type;
        // Such a receiver was heard before TAG sources told receivers apart; it takes the sentences without one.
        const auto tagSource = isToldApartByTag(type) ? std::optional(sensor.tagSource.value_or("")) : std::nullopt;
        if (findSensor(source, tagSource.value_or(""), type))
            continue;
        const SensorSetup *listed = listSensor(source, tagSource, type, &sensor);
        if (listed && m_isOpen)
            m_dispatcher->post(Events::SensorConfigChanged, listed->config);
    }
    std::erase_if(m_unrecalled, isOfSource);
    std::erase_if(m_heldIds, [&](const std::string &id) { return findSensor(id); });
}

void SensorManager::saveListedSensors()
{
    saveState(kListedSensorsFile, SensorsFile::toJson(m_listedSensors, m_leftOutListed));
}

void SensorManager::noteUnused(const std::string &source, const std::string &tagSource, SensorType type)
{
    UnusedNotice &notice = m_unusedSources[{source, type}];
    notice.lastMs = Clock::steadyMs();
    // However many a stream names, the window is told of a few.
    if (std::ranges::count(notice.tagSources, tagSource) || notice.hasMore)
        return;
    if (notice.tagSources.size() < kShownUnusedSources)
        notice.tagSources.push_back(tagSource);
    else
        notice.hasMore = true;

    std::string named = shownTag(notice.tagSources.front());
    if (notice.tagSources.size() > 1) {
        named = "of TAG sources ";
        for (const std::string &each : notice.tagSources)
            named += (each == notice.tagSources.front() ? "" : ", ") + quotedTag(each);
    }
    if (notice.hasMore)
        named += " and others";
    const std::string kind = typeName(type);
    const std::string why = std::ranges::count(m_sources, source)
                                ? "the port has " + std::to_string(kMostTagSources) + ' ' + kind +
                                      " receivers already, each heard within its timeout"
                                : "no sensor of the setup takes them";
    const std::string text = source + ": " + kind + " sentences " + named + " are not used: " + why;
    HOST_LOG(Warning) << text;
    m_dispatcher->post(Events::StoreWrites, StoreWrites{.store = DataStore::Settings,
                                                        .error = text,
                                                        .source = noticeKey(source, "unused " + kind),
                                                        .isStandalone = true});
}

void SensorManager::takeBackNotice(const std::string &key)
{
    m_dispatcher->post(Events::StoreWrites,
                       StoreWrites{.store = DataStore::Settings, .source = key, .isStandalone = true});
}

/// Needs the lock. What a source sends unused is named until it has been silent for a while, and a receiver listed
/// since the start while it stands by beside another.
void SensorManager::showSourceNotices(std::int64_t nowMs)
{
    std::erase_if(m_unusedSources, [&](const auto &each) {
        const auto &[sourceAndType, notice] = each;
        const bool isOver = nowMs - notice.lastMs >= kUnusedNoticeMs;
        if (isOver)
            takeBackNotice(noticeKey(sourceAndType.first, "unused " + typeName(sourceAndType.second)));
        return isOver;
    });
    const auto isHeard = [&](const SensorSetup &sensor) {
        const auto heard = m_heardMs.find(sensor.config.id);
        return heard != m_heardMs.end() && nowMs - heard->second <= sensor.timeoutMs.value_or(kMeasurementTimeoutMs);
    };
    const std::string inUse = m_selector.activeSensor(SensorDatatype::LatLon);
    for (auto &[id, receiver] : m_newReceivers) {
        const SensorSetup *sensor = findSensor(id);
        if (!sensor)
            continue;
        const std::string named =
            sensor->source + ": a new position receiver " + shownTag(sensor->tagSource.value_or("")) + ", " + id;
        // One that outranks the receiver in use when it came takes the own ship from it, which must not pass unsaid;
        // a receiver that is new itself says so of its own.
        const bool isNamedOfItsOwn = m_newReceivers.contains(receiver.cameBeside);
        const SensorSetup *displaced = isNamedOfItsOwn ? nullptr : findSensor(receiver.cameBeside);
        std::string text;
        if (isHeard(*sensor) && !inUse.empty() && id != inUse) {
            text =
                named + ", is heard beside " + inUse + ", which is in use; it is not used while " + inUse + " is heard";
        } else if (isHeard(*sensor) && id == inUse && displaced && isHeard(*displaced)) {
            text = named + ", is in use in place of " + displaced->config.id + ", which is heard as well; " +
                   displaced->config.id + " is not used while " + id + " is heard";
        }
        std::string &shown = receiver.shown;
        if (text == shown)
            continue;
        if (text.empty()) {
            takeBackNotice(noticeKey(sensor->source, id));
        } else {
            HOST_LOG(Warning) << text;
            m_dispatcher->post(Events::StoreWrites, StoreWrites{.store = DataStore::Settings,
                                                                .error = text,
                                                                .source = noticeKey(sensor->source, id),
                                                                .isStandalone = true});
        }
        shown = text;
    }
}

void SensorManager::onTick()
{
    QMetaObject::invokeMethod(m_ports, [this] {
        for (const auto &[name, content] : std::map(m_unsavedStates))
            saveState(name, content);
    });
    const std::lock_guard lock(m_mutex);
    const std::int64_t nowMs = Clock::steadyMs();
    // After a stall of our own, the sensors get a moment to be heard before any is called lost.
    const bool hasStalled = nowMs - std::exchange(m_lastTickMs, nowMs) > kStallMs;
    m_hasSkippedExpiry = hasStalled && !m_hasSkippedExpiry;
    if (!m_hasSkippedExpiry)
        m_selector.expire(nowMs);

    reckon();
    postManualValues();
    reportDrops(nowMs);
    showDrops(nowMs);
    showSourceNotices(nowMs);
    if (m_manual.input.position.inUse && nowMs - m_lastSaveMs >= kReckoningSaveIntervalMs)
        saveManualInput();
}

void SensorManager::getSensorConfigs(std::vector<SensorConfig> &configs) const
{
    const std::lock_guard lock(m_mutex);
    configs.clear();
    std::ranges::transform(m_sensors, std::back_inserter(configs), &SensorSetup::config);
}

std::string SensorManager::getActiveSensor(SensorType, SensorDatatype dataType) const
{
    const std::lock_guard lock(m_mutex);
    return m_selector.activeSensor(dataType);
}

std::string SensorManager::getDisplayName(const std::string &sensorId) const
{
    const std::lock_guard lock(m_mutex);
    const SensorSetup *sensor = findSensor(sensorId);
    return sensor && !sensor->config.name.empty() ? sensor->config.name : sensorId;
}

std::uint64_t SensorManager::writeData(const std::string &sensorId, const std::string &data,
                                       const WriteOptions &options)
{
    const std::lock_guard lock(m_mutex);
    const SensorSetup *sensor = findSensor(sensorId);
    if (!sensor || !sensor->config.active || data.empty() || !m_openPorts.contains(sensor->output))
        return 0;
    const QString output = QString::fromStdString(sensor->output);
    Port::Message message = messageOf(data, options);
    if (message.isFile && (!PortAddress::parse(output)->carriesFiles() || !QFileInfo(data.c_str()).isFile()))
        return 0;

    const std::uint64_t id = ++m_lastMessageId;
    message.blockId = std::uint32_t(id);
    QMetaObject::invokeMethod(
        m_ports,
        [this, output, message, id] {
            const bool success = m_ports->findChild<Port *>(output)->write(message);
            m_dispatcher->post(Events::SensorWriteStatus,
                               SensorWriteStatus{id, success, {{MEIProperty::BlockId, message.blockId}}});
        },
        Qt::QueuedConnection);
    return id;
}

void SensorManager::setPositionCorrection(double latitude, double longitude)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return;
    changeManualInput([=](ManualInput &input) {
        input.latitudeCorrection = latitude;
        input.longitudeCorrection = longitude;
    });
}

void SensorManager::setHeadingCorrection(double heading)
{
    if (std::isfinite(heading))
        changeManualInput([=](ManualInput &input) { input.headingCorrection = heading; });
}

void SensorManager::setSpeedCorrection(double speedKn)
{
    if (std::isfinite(speedKn))
        changeManualInput([=](ManualInput &input) { input.speedCorrectionKn = speedKn; });
}

void SensorManager::getPositionCorrection(double &latitude, double &longitude) const
{
    const ManualInput input = manualInput();
    latitude = input.latitudeCorrection;
    longitude = input.longitudeCorrection;
}

void SensorManager::getHeadingCorrection(double &heading) const
{
    heading = manualInput().headingCorrection;
}

void SensorManager::getSpeedCorrection(double &speedKn) const
{
    speedKn = manualInput().speedCorrectionKn;
}

// A value that is no value can still switch its manual input off.
void SensorManager::setManualPosition(const ManualPosition &position)
{
    const bool isValid = QGeoCoordinate(position.latitude, position.longitude).isValid();
    changeManualInput([&](ManualInput &input) { input.position = isValid ? position : ManualPosition{}; });
}

void SensorManager::setManualHeading(const ManualHeading &heading)
{
    const ManualHeading normalised{angles::direction(heading.course), heading.inUse};
    changeManualInput(
        [&](ManualInput &input) { input.heading = std::isfinite(heading.course) ? normalised : ManualHeading{}; });
}

void SensorManager::setManualSTW(const ManualSpeed &speed)
{
    changeManualInput([&](ManualInput &input) { input.speed = std::isfinite(speed.speedKn) ? speed : ManualSpeed{}; });
}

void SensorManager::setDrift(const Drift &drift)
{
    const bool isValid = std::isfinite(drift.direction + drift.speedKn + drift.timerHours);
    changeManualInput([&](ManualInput &input) { input.setDrift(isValid ? drift : Drift{}, Clock::nowMs()); });
}

int SensorManager::getDriftTimer() const
{
    return manualInput().driftTimer(Clock::nowMs());
}

ManualInput SensorManager::manualInput() const
{
    const std::lock_guard lock(m_mutex);
    return m_manual.input;
}

void SensorManager::changeManualInput(const std::function<void(ManualInput &)> &change)
{
    const std::lock_guard lock(m_mutex);
    if (m_isOpen)
        reckon();
    change(m_manual.input);
    saveManualInput();
    if (m_isOpen)
        postManualValues();
}

void SensorManager::reckon()
{
    for (const SensorDatatype dataType : {SensorDatatype::Heading, SensorDatatype::SpeedThroughWater}) {
        if (!findSensor(m_selector.activeSensor(dataType)))
            m_manual.forget(dataType);
    }
    const std::int64_t nowMs = Clock::steadyMs();
    m_manual.reckon(nowMs - std::exchange(m_reckonedUntilMs, nowMs), Clock::nowMs());
}

void SensorManager::postManualValues()
{
    const std::vector<SensorDataEvent> events = m_manual.events(Clock::nowMs());
    m_selector.setOverrides(events);
    for (const SensorDataEvent &event : events)
        m_dispatcher->post(Events::SensorData, event);
}

void SensorManager::saveManualInput()
{
    m_lastSaveMs = Clock::steadyMs();
    saveState(kManualInputFile, m_manual.input.toJson());
}

QByteArray SensorManager::readState(const char *name)
{
    const OwnFile read = OwnFile::readJson(statePath(name));
    if (!read.isUnreadable())
        return read.content.isEmpty() ? "{}" : read.content;
    m_unreadableStates.insert(name);
    m_dispatcher->post(Events::StoreWrites,
                       unreadableReport(DataStore::Settings, statePath(name), read.error,
                                        "what it holds is not used or saved until it can be read"));
    return "{}";
}

void SensorManager::saveState(const char *name, const QByteArray &content)
{
    if (m_unreadableStates.contains(name))
        return;
    QMetaObject::invokeMethod(m_ports, [this, name, path = statePath(name), content] {
        QDir().mkpath(m_options.stateFolder);
        const auto written = support::writeStoredFile(path, content);
        // Written again at each tick until the disk has room, so that the file does not keep what it held before.
        if (written)
            m_unsavedStates.erase(name);
        else
            m_unsavedStates.insert_or_assign(name, content);
        // The sensors' state counts among the settings that the operator is told cannot be saved.
        m_dispatcher->post(
            Events::StoreWrites,
            StoreWrites{DataStore::Settings, QString(written.error).replace(path, name).toStdString(), name});
        if (!written)
            HOST_LOG(Error) << path << " was not saved: " << written.error;
    });
}

} // namespace host
