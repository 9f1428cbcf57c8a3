#pragma once

#include "core/Jobs.h"
#include "platform/nmea/NmeaSentences.h"
#include "platform/sensors/SensorEvents.h"
#include "platform/support/Timer.h"
#include "routes/exchange/RouteTranserStruct.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <deque>
#include <map>
#include <optional>

// clang-format off
namespace qorvanta::sensors { class RouteSentenceRRT; }
// clang-format on

namespace qorvanta::ecs::gui {

/// Where the files of sent routes wait until they have gone out, each in a folder of its own.
inline const QString kSentSpool = QStringLiteral("/opt/qorvanta/ordane/var/spool/sentRoutes");
/// Where received files wait for the operator's decision.
inline const QString kReceivedSpool = QStringLiteral("/opt/qorvanta/ordane/var/spool/receivedRoutes");

/// Exchanges routes with the other stations of the bridge, and lists either the received or the sent ones, newest
/// first. A route travels as a file followed by an RRT sentence; the receiver answers with RRT sentences. GUI thread;
/// route files are written, moved and read on the pool.
class RouteTransferModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool isReceivedPage READ isReceivedPage WRITE setIsReceivedPage NOTIFY isReceivedPageChanged)
    Q_PROPERTY(QStringList receiversNames READ receiversNames WRITE setReceiversNames NOTIFY receiversNamesChanged)
    Q_PROPERTY(bool isWaitingReceivedRoute READ isWaitingReceivedRoute WRITE setIsWaitingReceivedRoute NOTIFY
                   isWaitingReceivedRouteChanged)
    /// While an accepted route is being read into the store; nothing more is decided meanwhile.
    Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)

public:
    enum Role {
        RouteNameRole = Qt::UserRole + 1,
        RouteVersionRole,
        RouteTimeChangedRole,
        SenderNameRole,
        ReceiverNameRole,
        StatusRole,
        TimeSentRole,
        TimeReceivedRole,
        IsMonitoredRole,
    };
    Q_ENUM(Role)

    enum SaveMode { AsNew, Overwrite, KeepBoth };

    explicit RouteTransferModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    bool initialize();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isReceivedPage() const { return m_isReceivedPage; }
    /// Each is a name and an SFI, joined by a semicolon.
    QStringList receiversNames() const { return m_receiversNames; }
    bool isWaitingReceivedRoute() const { return m_isWaitingReceivedRoute; }
    bool isImporting() const { return m_isImporting; }

    // What the route sensor reports.
    void updateSendRouteStatus(const sensors::SensorWriteStatus &status);
    void addNewReceivedRoute(const sensors::SensorBinaryDataEvent &event);
    void readRrtSentention(const sensors::SensorDataEvent &event);

public slots:
    void setIsReceivedPage(bool isReceivedPage);
    void setReceiversNames(const QStringList &receiversNames);
    void setIsWaitingReceivedRoute(bool isWaitingReceivedRoute);

    // Of the displayed list.
    void removeRoute(int index);
    void removeAllRoutes();

    /// `routeIndex` is a row of the route list; the receivers are SFIs. The route is written on the pool, and listed as
    /// sent once it is written.
    void sendRouteToReceivers(int routeIndex, const QStringList &receiversList, bool isZip = false);
    bool isActiveRouteSensor() const;

    // Of the received list.
    /// The route is imported on the pool: the entry's status, the answer and the text follow when it is done.
    bool acceptRoute(int index, const QString &dublicateUid = {}, int saveMode = AsNew);
    bool rejectRoute(int index);
    /// The uid of the stored route that is the same; empty when there is none.
    QString isRouteExistInSystem(int index) const;
    bool isRouteMonitored(int row) const;

signals:
    void showInfo(QString info);
    void isReceivedPageChanged(bool isReceivedPage);
    void receiversNamesChanged(QStringList receiversNames);
    void isWaitingReceivedRouteChanged(bool isWaitingReceivedRoute);
    void isImportingChanged();

private:
    using Entry = RouteTranserStruct;
    using Answer = seacommon::nmea::data::NmeaRRT::IntendedAppStatus;

    struct List {
        const char *fileName;
        /// Where the exchange keeps the files of the list.
        const QString &spool;
        std::deque<Entry> entries;
        /// The file could not be read, and is not to be written over.
        bool isFileKept = false;
    };
    /// A received file on its way into the spool.
    struct Arrival {
        QString blockId;
        QString sfi;
        QString path;
    };

    List &displayed() { return m_isReceivedPage ? m_received : m_sent; }
    const List &displayed() const { return m_isReceivedPage ? m_received : m_sent; }
    /// Every path that the list's file names, also in entries that are refused; nothing when the file cannot be read
    /// as a list, which leaves the list as it was.
    std::optional<QStringList> readJson(List &list);
    void saveJson(const List &list) const;
    void prepend(List &list, Entry entry);
    /// Tells the views that entries have changed, and saves them.
    void publishChange(const List &list);
    void checkForWaitingRoutes();
    void decide(Entry &entry, Entry::Status status, Answer answer);
    void setIsImporting(bool isImporting);
    void finishImport(Entry accepted, bool imported, const QString &replacedUid);

    void readAnswer(const sensors::RouteSentenceRRT &sentence, const QString &sfi);
    void readInformation(const sensors::RouteSentenceRRT &sentence, const QString &sfi, const QString &blockId);
    Entry *unprocessedEntry(const QString &blockId, const QString &sfi);
    /// Free of the files that wait for a decision, of those on their way in and of the one being imported.
    QString freeSpoolPath(const QString &routeName, bool isZipped) const;
    /// Whether a path read from the list's file names a file where the exchange keeps the files of that list.
    bool isSpoolPath(const List &list, const QString &path) const;
    static void sendAnswerRrt(const Entry &entry, Answer answer);
    void checkRouteToDelete(const Entry &entry) const;
    /// Whether a write of this run that has not yet reported sends the file.
    bool isWritePending(const QString &path) const;
    /// Removes a file of the list from its spool, a sent one with its folder, once no entry names it and nothing of
    /// this run still reads it.
    void releaseFile(const List &list, const QString &path);
    /// What the spool of the list holds that none of `named` lies in.
    void clearUnnamedFiles(const List &list, const QStringList &named);
    void removeFromSpool(const List &list, const QStringList &paths);
    void checkForRepliesTimeout();

    List m_received{"receivedRoutes.json", kReceivedSpool, {}};
    List m_sent{"sentRoutes.json", kSentSpool, {}};
    QString m_directory;
    QStringList m_receiversNames;
    bool m_isReceivedPage = true;
    bool m_isWaitingReceivedRoute = false;
    bool m_isImporting = false;
    /// The file of the route being imported, which no arrival may take while it is read, even once its entry is gone.
    QString m_importedPath;
    support::Timer m_replyTimer;
    std::vector<Arrival> m_arrivals;
    /// The file of each write of this run, by its message id, until the write reports. Message ids start anew with
    /// each run, so one stored in the list from an earlier run stands for no write.
    std::map<qint64, QString> m_pendingWrites;
    Jobs m_jobs;
    /// The lists' files are written on a queue, in order, so that the window never waits for the disk while a large
    /// route file is being written beside them; only the newest content of each waits.
    mutable support::SerialJobs m_listWrites{&Jobs::moduleGroup()};
};

} // namespace qorvanta::ecs::gui
