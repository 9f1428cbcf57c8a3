// What the route exchange sends to and receives from the other stations.

#include "routes/exchange/RouteTransferModel.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/routes/IRoutesDatabase.h"
#include "platform/sensors/ISensorManager.h"
#include "platform/sensors/SensorRecords.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"
#include "platform/support/Removal.h"
#include "platform/support/SystemPaths.h"
#include "routes/Routes.h"
#include "routes/VoyageProcessor.h"
#include "routes/list/RoutesListModel.h"
#include "routes/voyage/VoyageValue.h"

#include <QDir>
#include <QUuid>

#include <algorithm>
#include <map>

namespace qorvanta::ecs::gui {
namespace {

using seacommon::nmea::data::NmeaRRT;
using sensors::MEIProperty;
using sensors::WriteOption;
using Lines = std::vector<std::string>;

// Compared with a difference in whole seconds, so a wait of 15 is still in time and one of 16 is
// not.
constexpr int kReplyTimeoutS = 15;
constexpr std::size_t kTalkerLength = 2;

// An answer that is not listed here leaves the status of the sent entry as it is.
const std::map<NmeaRRT::IntendedAppStatus, RouteTranserStruct::Status> kStatusByAnswer{
    {NmeaRRT::IntendedAppStatus::Pending, RouteTranserStruct::Waiting},
    {NmeaRRT::IntendedAppStatus::Accepted, RouteTranserStruct::Received},
    {NmeaRRT::IntendedAppStatus::Rejected, RouteTranserStruct::Rejected},
    {NmeaRRT::IntendedAppStatus::NotCompatible, RouteTranserStruct::NotCompatible},
};

/// A route's name becomes a file's, as the routes database makes it when it exports the route.
QString fileNameOf(const QString &routeName)
{
    return support::fileNameOf(routeName, {});
}

// A name that yields no file name would leave the spool path with nothing but its extension.
bool isFileName(const QString &routeName)
{
    return !fileNameOf(routeName).isEmpty();
}

struct RouteFileInfo {
    int version = 0;
    std::int64_t timeChanged = 0;
};

/// Moves a received file into the spool and reads what the list shows of it. On the pool: a letter may be large.
std::optional<RouteFileInfo> moveIntoSpool(IRoutesDatabaseManager &database, const QString &from, const QString &to,
                                           bool isZipped)
{
    // Copied first and removed after, so a copy that fails leaves the received file where it was.
    ECS_REQUIRE_AT(Trace, support::copyFile(from, to), "failed to copy route file", return std::nullopt);
    QFile::remove(from);
    RouteFileInfo info;
    ECS_REQUIRE(database.readRouteFileInfo(to, isZipped, info.version, info.timeChanged), "Failed to read rtz file",
                return std::nullopt);
    return info;
}

// For the file name "A" the path ends in "/A.rtzp" when zipped and in "/A.rtz" otherwise.
QString spoolPath(const QString &spool, const QString &fileName, bool isZipped)
{
    return support::systemPath(spool) + '/' + fileName + (isZipped ? ".rtzp" : ".rtz");
}

/// Each route that is sent goes in a folder of its own, where it keeps its name: two names may make one file name, and
/// a route's file must stay as it is until every write of it is done.
QString newSentFolder()
{
    // Id128 writes the id as 32 hexadecimal digits without braces or dashes, so the folder is a
    // single plain step below the spool.
    return kSentSpool + '/' + QUuid::createUuid().toString(QUuid::Id128);
}

QString textProperty(const sensors::MEIProperties &properties, MEIProperty key)
{
    return QString::fromStdString(sensors::getMEIProperty<std::string>(properties, key));
}

std::uint32_t blockIdOf(const sensors::MEIProperties &properties)
{
    return sensors::getMEIProperty<std::uint32_t>(properties, MEIProperty::BlockId);
}

// Block id 17 becomes "N17". The sender attaches this text to its RRT sentence, and the receiver
// stores it as the BlockId of the file. The two are compared as text, so both sides must build it
// here.
QString blockReference(const sensors::MEIProperties &properties)
{
    return 'N' + QString::number(blockIdOf(properties));
}

std::string getCurrentRouteSensorId()
{
    const auto manager = app().getSensorManager();
    ECS_REQUIRE(manager, "sensorManager is nulltpr", return {});
    std::vector<sensors::SensorConfig> configs;
    manager->getSensorConfigs(configs);
    // The first active sensor of the route type is taken. An empty id stands for none, which
    // writeTo and isActiveRouteSensor both test.
    const auto found = std::ranges::find_if(
        configs, [](const auto &config) { return config.type == sensors::SensorType::Route && config.active; });
    return found == configs.end() ? std::string() : found->id;
}

/// The message id; 0 when the write is refused.
std::uint64_t writeTo(const QString &sfi, const std::string &data, sensors::WriteOptions options)
{
    // The sensor is looked up at each write, so one that went inactive after the route was
    // exported makes the write return 0.
    const auto manager = app().getSensorManager();
    const std::string sensorId = getCurrentRouteSensorId();
    ECS_REQUIRE(manager && !sensorId.empty(), "No working route sensor", return 0);
    // Each write goes to exactly one station, which lets every receiver have a message id and a
    // status of its own.
    options[WriteOption::Destinations] = Lines{sfi.toStdString()};
    return manager->writeData(sensorId, data, options);
}

// With IsFile set, the data given to writeTo is the path of the file, not its content.
sensors::WriteOptions fileOptions(bool isZipped)
{
    return {{WriteOption::IsFile, true},
            {WriteOption::ContentType, std::string(isZipped ? "application/zip" : "application/xml")},
            {WriteOption::HeaderLines, Lines{isZipped ? "RTZP/1.0\r\n" : "RTZ/1.0\r\n"}}};
}

// Holds what the sentence after a file and an answer have in common. The callers add the waypoint
// or the two answer statuses.
NmeaRRT sentenceAbout(const RouteTranserStruct &entry, const sensors::ISensorManager &manager, bool isMonitored)
{
    NmeaRRT sentence;
    // An own SFI of "EI0001" gives the prefix "$EI".
    sentence.prefix = '$' + manager.getOwnSfi().substr(0, kTalkerLength);
    sentence.routeName = entry.RouteName.toStdString();
    sentence.routeVersion = std::to_string(entry.RouteVersion);
    sentence.routeStatus = isMonitored ? NmeaRRT::RouteStatus::Monitored : NmeaRRT::RouteStatus::Alternative;
    return sentence;
}

/// The sentence that follows a route's file; empty when it cannot be made.
std::string createRrtSentence(const RouteTranserStruct &entry)
{
    const auto manager = app().getSensorManager();
    ECS_REQUIRE(manager, "sensorManager is nullptr", return {});
    const voyage::VoyageProcessor *processor = app().GetVoyageProcessor();
    ECS_REQUIRE(processor, "voyageprocessor is nullptr", return {});

    // Asked when the sentence is made, which is after the file has gone out: a route that became
    // the monitored one since the operator sent it is reported as monitored. The match is by name.
    const RouteSP monitored = processor->getVoyage();
    const bool isMonitored = monitored && nameOf(*monitored) == entry.RouteName;
    NmeaRRT sentence = sentenceAbout(entry, *manager, isMonitored);
    if (isMonitored) {
        // The parameters are held in a variable while the raw pointer to them is in use. When no
        // active waypoint is known, 0 is sent.
        const auto parameters = processor->lastVoyageParameters();
        const auto waypoint = voyage::voyageValue<unsigned>(parameters.get(), VoyageAttribute::ActiveWaypoint);
        sentence.waypoint = std::to_string(waypoint.value_or(0));
    }
    return sentence.serialize();
}

} // namespace

bool RouteTransferModel::isActiveRouteSensor() const
{
    return !getCurrentRouteSensorId().empty();
}

// Does the first half of a sending: checks, exports the route on the pool, then starts one file
// write for each receiver. The RRT sentence is not sent here; updateSendRouteStatus sends it once
// the write of the file has reported.
void RouteTransferModel::sendRouteToReceivers(int routeIndex, const QStringList &receiversList, bool isZip)
{
    const auto database = app().getRoutesDatabaseManager();
    ECS_REQUIRE(app().GetGui() && database && app().getSensorManager(),
                "Gui or routesDbManager or sensorManager is nullptr", return);
    const auto *list = guiModel<RoutesListModel>();
    ECS_REQUIRE(list, "RouteListModel is nullptr", return);
    RouteSP route;
    ECS_REQUIRE(list->getRouteByIndex(routeIndex, route), "Failed to get route", return);
    ECS_REQUIRE(isFileName(nameOf(*route)), "The route name cannot be a file name", return);
    // Asked before the export so that no file is written in vain. The sensor may still go
    // meanwhile, and then the writes below are refused one by one.
    ECS_REQUIRE(isActiveRouteSensor(), "No working route sensor", return);

    // A pattern for the entries: the receiver and the message id are filled in for each station,
    // and the rest is the same for all.
    Entry entry;
    entry.TransferStatus = Entry::Waiting;
    entry.RouteName = nameOf(*route);
    entry.RouteVersion = route->version;
    entry.RouteChangedTime = route->timeChanged;
    // Only this sending's file lies in it, and nothing but a pending write keeps it.
    const QString spooled = newSentFolder();
    // The export is given only the folder, so the name built here must be the one that the
    // database gives the file.
    entry.PathToFile = spoolPath(spooled, fileNameOf(entry.RouteName), isZip);
    const QString folder = support::systemPath(spooled);
    // A long route takes a while to write, so it is written on the pool, from a copy: the operator may edit it
    // meanwhile.
    const auto write = [database, folder, basis = std::make_shared<const Route>(*route), isZip] {
        if (database->exportRoute(*basis, folder, isZip))
            return true;
        // A failed export may leave a part of the file behind, and no entry will ever name this
        // folder.
        support::removeTree(folder);
        return false;
    };
    m_jobs.run(write, [this, entry, folder, receiversList, isZip](bool isWritten) mutable {
        ECS_REQUIRE(isWritten, "Failed to create temp route rtz", return);
        entry.TimeSent = support::Clock::now().toSecsSinceEpoch();
        bool isWaited = false;
        // With three receivers of which the second is refused, two entries and two pending writes
        // come about, all naming the same file.
        for (const QString &sfi : receiversList) {
            entry.ReceiverSfi = sfi;
            entry.MessageId = static_cast<qint64>(writeTo(sfi, entry.PathToFile.toStdString(), fileOptions(isZip)));
            if (entry.MessageId == 0)
                continue;
            ECS_TRACE << "SEND ROUTE: " << entry.RouteName << " TO SFI: " << sfi << " msg id: " << entry.MessageId;
            prepend(m_sent, entry);
            // The status report is recognised by this record alone. Without it the report would be
            // ignored, no RRT sentence would follow, and nothing would release the file.
            m_pendingWrites.emplace(entry.MessageId, entry.PathToFile);
            isWaited = true;
        }
        // With no write under way no report will come to clear the folder, so it goes now. This
        // also covers an empty list of receivers.
        if (!isWaited)
            support::removeTree(folder);
        // The views were told by prepend, so only the saving is left to do.
        saveJson(m_sent);
    });
}

// Does the second half of a sending, once for each receiver: after the file has gone out, it sends
// the sentence that describes it and lets go of the file.
void RouteTransferModel::updateSendRouteStatus(const sensors::SensorWriteStatus &status)
{
    // Sentences are written without a record in the map, so the reports about them end here.
    const auto pending = m_pendingWrites.find(static_cast<qint64>(status.messageId));
    if (status.messageId == 0 || pending == m_pendingWrites.end())
        return;
    // The record is taken out before anything else: releaseFile and checkRouteToDelete both ask
    // isWritePending, and this very write would otherwise keep the file for good.
    const QString path = m_pendingWrites.extract(pending).mapped();
    // The id alone is not enough, as an entry stored by an earlier run may bear the same number.
    // The path differs, because each sending has its own folder.
    const auto entry = std::ranges::find_if(m_sent.entries, [&](const Entry &sent) {
        return sent.MessageId == static_cast<qint64>(status.messageId) && sent.PathToFile == path && !sent.IsProcessed;
    });
    // The operator removed the entry while its file was being written.
    if (entry == m_sent.entries.end())
        return releaseFile(m_sent, path);
    // A send that failed is over too: the entry stays as it was, but its file is no longer needed for it.
    const auto release = [&] {
        // This must precede checkRouteToDelete, which keeps the file as long as an entry naming it
        // has any other message id.
        entry->MessageId = Entry::kWritten;
        checkRouteToDelete(*entry);
        saveJson(m_sent);
    };
    // An entry that is still Waiting after a failed write is turned to NoResponse by the reply
    // timer.
    if (!status.success)
        return release();

    const std::string sentence = createRrtSentence(*entry);
    ECS_REQUIRE(!sentence.empty(), "Failed to create RRT", return release());
    ECS_TRACE << "SOMETHING: " << blockIdOf(status.meiProperties);
    // The block id of the file is known only from this report, so the sentence cannot be prepared
    // earlier. The receiver finds the file by this reference.
    const sensors::WriteOptions options{
        {WriteOption::IsFile, false},
        {WriteOption::BlockReference, blockReference(status.meiProperties).toStdString()}};
    ECS_REQUIRE(writeTo(entry->ReceiverSfi, sentence, options) != 0, "Failed to send RRT", return release());

    ECS_TRACE << "SEND RRT FOR ROUTE " << entry->RouteName << " TO SFI " << entry->ReceiverSfi;
    entry->TransferStatus = Entry::Waiting;
    entry->IsProcessed = true;
    entry->MessageId = Entry::kWritten;
    checkRouteToDelete(*entry);
    publishChange(m_sent);
}

// All receivers of one sending share its exported file, which goes with the last write, and its folder with it.
void RouteTransferModel::checkRouteToDelete(const Entry &entry) const
{
    // When two of three receivers have reported, the third entry still has its message id and the
    // file stays. The pending writes are asked as well, because an entry may have been removed
    // while its write goes on.
    const bool isNeeded =
        std::ranges::any_of(m_sent.entries,
                            [&](const Entry &other) {
                                return other.MessageId != Entry::kWritten && other.PathToFile == entry.PathToFile;
                            }) ||
        isWritePending(entry.PathToFile);
    if (isNeeded || !QFile::exists(entry.PathToFile))
        return;
    // The folder is removed only when it lies directly in the spool. For a file that lies in the
    // spool itself, the folder is the spool, whose parent does not match, so the spool stays.
    // rmdir takes only an empty folder.
    if (!QFile::remove(entry.PathToFile))
        ECS_ERROR << "failed to remove route";
    else if (const QFileInfo folder(QFileInfo(entry.PathToFile).absolutePath());
             QDir::cleanPath(folder.absolutePath()) == QDir::cleanPath(support::systemPath(kSentSpool)))
        QDir().rmdir(folder.filePath());
}

void RouteTransferModel::checkForRepliesTimeout()
{
    const qint64 now = support::Clock::now().toSecsSinceEpoch();
    bool hasChanged = false;
    for (Entry &entry : m_sent.entries) {
        // Only the time of sending counts, so entries left Waiting by an earlier run are settled
        // too. NoResponse is not final: readAnswer replaces it when an answer comes late.
        if (entry.TransferStatus == Entry::Waiting && now - entry.TimeSent > kReplyTimeoutS) {
            entry.TransferStatus = Entry::NoResponse;
            hasChanged = true;
        }
    }
    // The timer runs on without end, so the list is saved only when an entry has changed.
    if (hasChanged)
        publishChange(m_sent);
}

// Lists a file as soon as it arrives, still Incomplete and without a name. The file stays where
// the host put it until readInformation pairs it with its sentence.
void RouteTransferModel::addNewReceivedRoute(const sensors::SensorBinaryDataEvent &event)
{
    if (!event.data)
        return;
    const sensors::MEIProperties &properties = event.data->meiProperties;
    const QString contentType = textProperty(properties, MEIProperty::ContentType);
    Entry entry;
    entry.SenderSfi = textProperty(properties, MEIProperty::SourceSfi);
    ECS_REQUIRE(!contentType.isEmpty() && !entry.SenderSfi.isEmpty(), "failed to read MEI properties", return);
    entry.PathToFile = QString::fromStdString(event.data->path);
    // Takes what follows the last slash: "application/zip" gives "zip", and "application/xml"
    // counts as not zipped.
    entry.IsZipped = contentType.section('/', -1) == "zip";
    entry.TimeReceived = support::Clock::now().toSecsSinceEpoch();
    entry.BlockId = blockReference(properties);
    ECS_ERROR << "GET ROUTE " << entry.RouteName << " FROM SFI " << entry.SenderSfi;
    prepend(m_received, std::move(entry));
}

void RouteTransferModel::readRrtSentention(const sensors::SensorDataEvent &event)
{
    // Gives null for another kind of sentence and for an event without data, and both are passed
    // over.
    const auto *sentence = dynamic_cast<const sensors::RouteSentenceRRT *>(event.data.get());
    if (!sentence)
        return;
    const QString sfi = textProperty(sentence->meiProperties, MEIProperty::SourceSfi);
    ECS_REQUIRE(!sfi.isEmpty(), "No sfi with rrt sentence", return);
    // The block reference tells the two kinds of sentence apart: with one it describes a file,
    // without one it answers a route sent from here. That is why sendAnswerRrt sets none.
    const QString blockId = textProperty(sentence->meiProperties, MEIProperty::BlockReference);
    if (blockId.isEmpty())
        readAnswer(*sentence, sfi);
    else
        readInformation(*sentence, sfi, blockId);
}

void RouteTransferModel::readAnswer(const sensors::RouteSentenceRRT &sentence, const QString &sfi)
{
    ECS_ERROR << "GET RRT WITH ANSWER ABOUT " << sentence.routeName << " FROM SFI " << sfi;
    // The newest entries come first, so when the same version of a route went to one station
    // twice, the answer counts for the later sending.
    const auto entry = std::ranges::find_if(m_sent.entries, [&](const Entry &sent) {
        return sent.RouteName.toStdString() == sentence.routeName &&
               std::to_string(sent.RouteVersion) == sentence.routeVersion && sent.ReceiverSfi == sfi;
    });
    ECS_REQUIRE(entry != m_sent.entries.end(), "failed to find sent route with given sfi and route name", return);

    const auto answered = kStatusByAnswer.find(static_cast<Answer>(sentence.intendedAppStatus));
    // A transfer error outranks the answer given in the same sentence.
    if (static_cast<NmeaRRT::TransferStatus>(sentence.transferStatus) == NmeaRRT::TransferStatus::Error)
        entry->TransferStatus = Entry::Error;
    else if (answered != kStatusByAnswer.end())
        entry->TransferStatus = answered->second;
    publishChange(m_sent);
}

// Pairs a sentence with the file that came before it, moves the file into the spool on the pool,
// and then completes the entry and tells the sender that the route awaits a decision.
void RouteTransferModel::readInformation(const sensors::RouteSentenceRRT &sentence, const QString &sfi,
                                         const QString &blockId)
{
    const QString name = QString::fromUtf8(sentence.routeName.data(), static_cast<int>(sentence.routeName.size()));
    ECS_REQUIRE(isFileName(name) && sentence.routeName.find('\0') == std::string::npos,
                "The route name cannot be a file name", return);
    ECS_ERROR << "GET RRT WITH INFO ABOUT " << name << " FROM SFI " << sfi;
    const auto database = app().getRoutesDatabaseManager();
    ECS_REQUIRE(database, "routeDbManager is nullptr", return);
    // Block id and SFI are captured by value, since this test is used again when the job is done
    // and the arguments are gone.
    const auto isArriving = [blockId, sfi](const Arrival &arrival) {
        return arrival.blockId == blockId && arrival.sfi == sfi;
    };
    const Entry *entry = unprocessedEntry(blockId, sfi);
    // The entry stays unprocessed until the move is done. Without the second test, a repeated
    // sentence would start another move of the same file.
    ECS_REQUIRE_AT(Trace, entry && std::ranges::none_of(m_arrivals, isArriving),
                   "Failed to find received route with given block id and sfi", return);

    QDir().mkpath(support::systemPath(kReceivedSpool));
    const QString path = freeSpoolPath(name, entry->IsZipped);
    // Reserves the path at once: the file does not exist until the pool has copied it, and a
    // second arrival of the same name would otherwise be given the same path.
    m_arrivals.push_back({blockId, sfi, path});
    const bool isMonitored = static_cast<NmeaRRT::RouteStatus>(sentence.routeStatus) == NmeaRRT::RouteStatus::Monitored;
    // The job gets copies of the path and the flag, because the entry may be removed while it
    // runs.
    m_jobs.run([database, from = entry->PathToFile, path,
                isZipped = entry->IsZipped] { return moveIntoSpool(*database, from, path, isZipped); },
               [this, isArriving, blockId, sfi, name, path, isMonitored](const std::optional<RouteFileInfo> &info) {
                   // Must come before releaseFile, which leaves alone a file that is still listed
                   // as arriving.
                   std::erase_if(m_arrivals, isArriving);
                   // The operator may have removed the entry meanwhile, and then its file goes.
                   Entry *arrived = info ? unprocessedEntry(blockId, sfi) : nullptr;
                   if (info && !arrived)
                       releaseFile(m_received, path);
                   // When the move or the reading failed, the entry stays Incomplete and the
                   // sender gets no answer.
                   if (!arrived)
                       return;
                   arrived->RouteName = name;
                   arrived->RouteVersion = info->version;
                   arrived->RouteChangedTime = info->timeChanged;
                   arrived->PathToFile = path;
                   arrived->TransferStatus = Entry::Waiting;
                   arrived->IsProcessed = true;
                   arrived->IsMonitored = isMonitored;
                   // Sent only after name and version are set, as the sentence is made from them
                   // and the sender finds its entry by them.
                   sendAnswerRrt(*arrived, Answer::Pending);
                   // Comes after the status is set, because it also recounts the waiting routes.
                   publishChange(m_received);
               });
}

// Processed entries are passed over, so a block id that a station uses again does not lead to an
// older route. The pointer is for use at once: removing entries can leave it dangling, so it must
// not be kept across a job.
RouteTransferModel::Entry *RouteTransferModel::unprocessedEntry(const QString &blockId, const QString &sfi)
{
    const auto entry = std::ranges::find_if(m_received.entries, [&](const Entry &received) {
        return received.BlockId == blockId && received.SenderSfi == sfi && !received.IsProcessed;
    });
    return entry == m_received.entries.end() ? nullptr : &*entry;
}

QString RouteTransferModel::freeSpoolPath(const QString &routeName, bool isZipped) const
{
    const QString fileName = fileNameOf(routeName);
    QString path = spoolPath(kReceivedSpool, fileName, isZipped);
    // Both tests hold the path by reference, so they judge each new candidate of the loop below.
    // An entry that has been decided no longer holds its name.
    const auto waitsThere = [&](const Entry &entry) {
        return entry.TransferStatus == Entry::Waiting && entry.PathToFile == path;
    };
    // A file that no entry names may still be another's: that of a list that cannot be read now.
    const auto isTaken = [&] {
        // QFileInfo::exists follows links and reports a link without a target as absent, so links
        // are asked for separately.
        return path == m_importedPath || std::ranges::any_of(m_received.entries, waitsThere) ||
               std::ranges::any_of(m_arrivals, [&](const Arrival &arrival) { return arrival.path == path; }) ||
               QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    };
    // When "A" is taken, "A_1" is tried, then "A_2", until one is free.
    for (int number = 1; isTaken(); ++number)
        path = spoolPath(kReceivedSpool, fileName + '_' + QString::number(number), isZipped);
    return path;
}

bool RouteTransferModel::isSpoolPath(const List &list, const QString &path) const
{
    const QString spool = QDir::cleanPath(support::systemPath(list.spool));
    // The slash belongs to the comparison: without it a neighbouring folder whose name merely
    // begins like the spool's would pass.
    if (!path.startsWith(spool + '/'))
        return false;
    const QStringList steps = path.mid(spool.size() + 1).split('/');
    // A sent file lies in a folder of its own, or, as it once did, beside the others.
    const qsizetype depth = &list == &m_sent ? 2 : 1;
    // A received file may be one step below the spool, as in "A.rtz". A sent one may be one or
    // two, as in "A.rtz" or "id/A.rtz". Only the text of the path is judged here, not the disk.
    return (steps.size() == 1 || steps.size() == depth) && std::ranges::all_of(steps, support::isPathStep);
}

void RouteTransferModel::sendAnswerRrt(const Entry &entry, Answer answer)
{
    const auto manager = app().getSensorManager();
    ECS_REQUIRE(manager, "sensorManager is nulltpr", return);
    NmeaRRT sentence = sentenceAbout(entry, *manager, entry.IsMonitored);
    // The transfer counts as received whatever the decision, even for a route that is not
    // compatible; the decision itself goes in the next field.
    sentence.transferStatus = NmeaRRT::TransferStatus::Received;
    sentence.intendedAppStatus = answer;
    // A refused write is only logged: the entry keeps its new status, and the answer is not sent
    // again.
    if (writeTo(entry.SenderSfi, sentence.serialize(), {{WriteOption::IsFile, false}}) == 0)
        ECS_ERROR << "sending error";
}

} // namespace qorvanta::ecs::gui
