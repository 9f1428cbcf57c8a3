#include "routes/exchange/RouteTransferModel.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/WriteFailures.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/FileNames.h"
#include "platform/support/Notify.h"
#include "platform/support/Removal.h"
#include "platform/support/StoredFile.h"
#include "platform/support/SystemPaths.h"
#include "routes/RoleNames.h"
#include "routes/RouteMath.h"
#include "routes/Routes.h"
#include "routes/list/RoutesListModel.h"
#include "settings/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include <algorithm>

namespace qorvanta::ecs::gui {
namespace {

constexpr int kReplyCheckMs = 5000;
constexpr int kReceivedColumns = 7;
constexpr int kSentColumns = 8;

QString timeText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString("hh:mm:ss dd.MM.yyyy");
}

} // namespace

bool RouteTransferModel::initialize()
{
    if (const auto *settings = app().GetSettings()) {
        m_directory = QString::fromStdString(settings->getAppPaths().configuration) + "/routes_plugin";
        QDir().mkpath(m_directory);
    }
    // What an entry left that went while its file was still needed, or when the program stopped then.
    for (List *list : {&m_received, &m_sent}) {
        if (const std::optional<QStringList> named = readJson(*list))
            clearUnnamedFiles(*list, *named);
    }
    if (const auto *list = guiModel<RoutesListModel>())
        connect(this, &RouteTransferModel::showInfo, list, &RoutesListModel::showInfo);
    connect(&m_replyTimer, &support::Timer::timeout, this, &RouteTransferModel::checkForRepliesTimeout);
    m_replyTimer.start(kReplyCheckMs);
    checkForWaitingRoutes();
    return true;
}

int RouteTransferModel::rowCount(const QModelIndex &) const
{
    return static_cast<int>(displayed().entries.size());
}

int RouteTransferModel::columnCount(const QModelIndex &) const
{
    return m_isReceivedPage ? kReceivedColumns : kSentColumns;
}

QVariant RouteTransferModel::data(const QModelIndex &index, int role) const
{
    const Entry *entry = elementAt(displayed().entries, index.row());
    if (!entry)
        return {};
    switch (role) {
    case RouteNameRole: return support::shownNameOf(entry->RouteName);
    case RouteVersionRole: return entry->RouteVersion;
    case RouteTimeChangedRole: return entry->RouteChangedTime == 0 ? tr("N/D") : timeText(entry->RouteChangedTime);
    case SenderNameRole: return entry->SenderSfi;
    case ReceiverNameRole: return entry->ReceiverSfi;
    case StatusRole: return entry->TransferStatus;
    case TimeSentRole: return timeText(entry->TimeSent);
    case TimeReceivedRole: return timeText(entry->TimeReceived);
    case IsMonitoredRole: return entry->IsMonitored;
    default: return {};
    }
}

QHash<int, QByteArray> RouteTransferModel::roleNames() const
{
    return roleNamesOf<Role>();
}

std::optional<QStringList> RouteTransferModel::readJson(List &list)
{
    // A list that cannot be read now is kept for the next start, and what is sent or received meanwhile is not saved.
    const QString path = m_directory + '/' + list.fileName;
    support::StoredFile file = support::StoredFile::readJson(path);
    const QByteArray text = QByteArray(file.content.constData()).trimmed(); // up to the first NUL
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!file.isUnreadable() && !text.isEmpty() && !document.isArray())
        file.error = tr("it holds no list of routes");
    list.isFileKept = file.isUnreadable();
    reportKeptFile(path, file,
                   tr("the routes that it lists are left out, and nothing is saved to it until it can be read"));
    if (file.isAbsent || file.isUnreadable())
        return std::nullopt;
    beginResetModel();
    list.entries.clear();
    QStringList refused;
    QStringList named;
    for (const QJsonValue element : document.array()) {
        named << element["PathToFile"].toString();
        Entry entry;
        if (!jsonToRTStruct(element.toObject(), entry))
            continue;
        // The entry stays, but a file that lies elsewhere is neither read, moved nor deleted. A received file whose
        // information never came lies where the host put it: that is no fault of the list, and has no name to tell.
        if (!entry.PathToFile.isEmpty() && !isSpoolPath(list, entry.PathToFile)) {
            ECS_ERROR << list.fileName
                      << " names a file outside the exchange's folder, which is left alone: " << entry.PathToFile;
            if (&list == &m_sent || entry.IsProcessed)
                refused << support::shownNameOf(entry.RouteName);
            entry.PathToFile.clear();
        }
        list.entries.push_back(std::move(entry));
    }
    endResetModel();
    if (!refused.isEmpty())
        showMessage(tr("The route exchange named files outside its folder for these routes, and they were left alone: "
                       "%1")
                        .arg(refused.join(", ")));
    // Only a list that was read whole tells which files in the spool are no longer needed.
    if (!document.isArray())
        return std::nullopt;
    return named;
}

void RouteTransferModel::saveJson(const List &list) const
{
    if (m_directory.isEmpty() || list.isFileKept)
        return;
    QJsonArray array;
    for (const Entry &entry : list.entries)
        array.append(rtstructToJson(entry));
    // A peer's answers come at whatever rate it sends them, each changing a list: a write that has not begun takes the
    // newest content of its file.
    const QString path = m_directory + '/' + list.fileName;
    m_listWrites.postNewest(path, [path, content = QJsonDocument(array).toJson()] {
        if (const auto written = support::writeStoredFile(path, content); !written)
            ECS_ERROR << written.error;
    });
}

void RouteTransferModel::prepend(List &list, Entry entry)
{
    const bool isDisplayed = &list == &displayed();
    if (isDisplayed)
        beginInsertRows({}, 0, 0);
    list.entries.push_front(std::move(entry));
    if (isDisplayed)
        endInsertRows();
}

void RouteTransferModel::publishChange(const List &list)
{
    if (&list == &displayed() && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    saveJson(list);
    checkForWaitingRoutes();
}

void RouteTransferModel::checkForWaitingRoutes()
{
    setIsWaitingReceivedRoute(std::ranges::count(m_received.entries, Entry::Waiting, &Entry::TransferStatus) > 0);
}

void RouteTransferModel::removeRoute(int index)
{
    List &list = displayed();
    ECS_REQUIRE_AT(Trace, elementAt(list.entries, index), "bad index", return);
    const QString path = list.entries[index].PathToFile;
    beginRemoveRows({}, index, index);
    list.entries.erase(list.entries.begin() + index);
    endRemoveRows();
    publishChange(list);
    releaseFile(list, path);
}

void RouteTransferModel::removeAllRoutes()
{
    List &list = displayed();
    beginResetModel();
    const std::deque<Entry> removed = std::exchange(list.entries, {});
    endResetModel();
    publishChange(list);
    for (const Entry &entry : removed)
        releaseFile(list, entry.PathToFile);
}

bool RouteTransferModel::isWritePending(const QString &path) const
{
    return std::ranges::any_of(m_pendingWrites, [&](const auto &write) { return write.second == path; });
}

void RouteTransferModel::releaseFile(const List &list, const QString &path)
{
    const auto names = [&](const Entry &entry) { return entry.PathToFile == path; };
    const bool isArriving =
        std::ranges::any_of(m_arrivals, [&](const Arrival &arrival) { return arrival.path == path; });
    const bool isRead = &list == &m_sent ? isWritePending(path) : path == m_importedPath || isArriving;
    if (path.isEmpty() || !isSpoolPath(list, path) || isRead || std::ranges::any_of(list.entries, names))
        return;
    // A sent file goes with its folder, unless it is of the time when sent files lay side by side.
    const QString folder = QFileInfo(path).path();
    const bool isAlone = &list == &m_sent && folder != QDir::cleanPath(support::systemPath(list.spool));
    removeFromSpool(list, {isAlone ? folder : path});
}

void RouteTransferModel::removeFromSpool(const List &list, const QStringList &paths)
{
    const auto remove = [paths] {
        for (const QString &path : paths) {
            if (!support::removeTree(path))
                ECS_ERROR << "failed to remove route " << path;
        }
    };
    // Each send has a folder of a name of its own, but an arrival may take the name of a received file at once.
    if (&list == &m_sent)
        m_jobs.run(remove);
    else
        remove();
}

void RouteTransferModel::clearUnnamedFiles(const List &list, const QStringList &named)
{
    const QString spool = QDir::cleanPath(support::systemPath(list.spool));
    if (QFileInfo(spool).isSymLink())
        return;
    const auto isNamed = [&](const QString &child) {
        return std::ranges::any_of(named, [&](const QString &path) {
            const QString cleaned = QDir::cleanPath(path);
            return cleaned == child || cleaned.startsWith(child + '/');
        });
    };
    // Listed here, so that what this run puts there meanwhile stays.
    QStringList unnamed;
    for (const QString &name :
         QDir(spool).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (const QString child = spool + '/' + name; !isNamed(child))
            unnamed << child;
    }
    if (!unnamed.isEmpty())
        removeFromSpool(list, unnamed);
}

bool RouteTransferModel::acceptRoute(int index, const QString &dublicateUid, int saveMode)
{
    Entry *entry = elementAt(m_received.entries, index);
    ECS_REQUIRE(entry, "bad index", return false);
    ECS_REQUIRE(saveMode != AsNew || dublicateUid.isEmpty(), "bad function usage", return false);
    Routes *store = app().GetRoutes();
    ECS_REQUIRE(store, "routes is nullptr", return false);
    if (saveMode < AsNew || saveMode > KeepBoth)
        return false;
    ECS_REQUIRE(!m_isImporting, "a received route is being imported", return false);

    // The copy's name stays new within the length of the names that the store keeps.
    static const QString kCopy = QStringLiteral("_copy");
    const QString name = saveMode == KeepBoth
                             ? support::leftCharacters(entry->RouteName, kLongestRouteName - kCopy.size()) + kCopy
                             : QString();
    // A letter may be large, so it is read on the pool, as the route list reads a file from a medium.
    setIsImporting(true);
    m_importedPath = entry->PathToFile;
    const auto finish = [model = QPointer(this), accepted = *entry, dublicateUid, saveMode](bool imported) {
        if (model)
            model->finishImport(accepted, imported, saveMode == Overwrite ? dublicateUid : QString());
    };
    store->importRoute(entry->PathToFile, entry->IsZipped, name, finish);
    return true;
}

void RouteTransferModel::finishImport(Entry accepted, bool imported, const QString &replacedUid)
{
    setIsImporting(false);
    m_importedPath.clear();
    // The stored route goes only now that its successor is safe.
    if (Routes *store = app().GetRoutes(); imported && store && !replacedUid.isEmpty())
        store->deleteRoute(replacedUid);
    // The operator may have removed the entry meanwhile; the sender is answered all the same.
    const auto listed = std::ranges::find_if(m_received.entries, [&](const Entry &entry) {
        return entry.PathToFile == accepted.PathToFile && entry.TransferStatus == Entry::Waiting;
    });
    Entry &decided = listed == m_received.entries.end() ? accepted : *listed;
    if (imported)
        decide(decided, Entry::Received, Answer::Accepted);
    else
        decide(decided, Entry::NotCompatible, Answer::NotCompatible);
    emit showInfo(imported ? tr("Import successful") : tr("Import failure"));
}

bool RouteTransferModel::rejectRoute(int index)
{
    Entry *entry = elementAt(m_received.entries, index);
    ECS_REQUIRE(entry, "bad index", return false);
    ECS_REQUIRE(app().getSensorManager() && app().getRoutesDatabaseManager(),
                "sensorManager or routeDbManager is nullptr", return false);
    ECS_REQUIRE(!m_isImporting, "a received route is being imported", return false);
    decide(*entry, Entry::Rejected, Answer::Rejected);
    return true;
}

void RouteTransferModel::decide(Entry &entry, Entry::Status status, Answer answer)
{
    entry.TransferStatus = status;
    if (QFile::exists(entry.PathToFile))
        QFile::remove(entry.PathToFile);
    sendAnswerRrt(entry, answer);
    publishChange(m_received);
}

QString RouteTransferModel::isRouteExistInSystem(int index) const
{
    const Entry *entry = elementAt(m_received.entries, index);
    ECS_REQUIRE(entry, "bad index", return {});
    const auto *list = guiModel<RoutesListModel>();
    return list ? list->checkIfRouteExist(*entry) : QString();
}

bool RouteTransferModel::isRouteMonitored(int row) const
{
    const Entry *entry = elementAt(m_received.entries, row);
    ECS_REQUIRE(entry, "bad index", return false);
    return entry->IsMonitored;
}

void RouteTransferModel::setIsReceivedPage(bool isReceivedPage)
{
    if (isReceivedPage == m_isReceivedPage)
        return;
    beginResetModel();
    m_isReceivedPage = isReceivedPage;
    endResetModel();
    emit isReceivedPageChanged(isReceivedPage);
}

void RouteTransferModel::setReceiversNames(const QStringList &receiversNames)
{
    support::setAndNotify(this, m_receiversNames, receiversNames, &RouteTransferModel::receiversNamesChanged);
}

void RouteTransferModel::setIsImporting(bool isImporting)
{
    support::setAndNotify(this, m_isImporting, isImporting, &RouteTransferModel::isImportingChanged);
}

void RouteTransferModel::setIsWaitingReceivedRoute(bool isWaitingReceivedRoute)
{
    support::setAndNotify(this, m_isWaitingReceivedRoute, isWaitingReceivedRoute,
                          &RouteTransferModel::isWaitingReceivedRouteChanged);
}

} // namespace qorvanta::ecs::gui
