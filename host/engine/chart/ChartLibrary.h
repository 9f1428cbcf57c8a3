#pragma once

#include "host/engine/chart/ApartReader.h"
#include "host/engine/chart/Catalogue.h"
#include "host/engine/chart/ChartSnapshot.h"
#include "host/engine/chart/ReadingMarks.h"
#include "host/stores/Sqlite.h"
#include "platform/framework/StoreWrites.h"

#include <QObject>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>

namespace host {

class CurrentCharts;

struct CellInstallation {
    enum class Outcome { Installed, AlreadyInstalled, Failed };

    QString name;
    Outcome outcome = Outcome::Failed;
    QString error;                 ///< a sentence for the operator
    CellRecordPtr record;          ///< null on failure
    QStringList missingFiles = {}; ///< texts and pictures that the cell names and that were not beside it
    /// The update files of the cell that are not applied, and why; they are kept beside it.
    std::vector<UnappliedUpdate> unapplied = {};
    QStringList warnings = {}; ///< of what its files do wrong that was read past, a sentence each
};

/// The installed charts: their files, their catalogue and the cache of loaded cells. Every function may be called on
/// any thread. Changes are stored before they show in a snapshot; one that fails leaves everything as it was.
class ChartLibrary : public QObject
{
    Q_OBJECT

public:
    static constexpr size_t kDefaultCacheBytes = 128 << 20;

    /// Keeps everything under `directory`, and reads only the catalogue. Of the folders of cells that a catalogue which
    /// lists cells does not name, those that hold no cell, or another copy of a listed one, are what a killed
    /// installation or removal left, and go; every other folder stays for listCellFolders, as does every folder beside
    /// a catalogue that is empty, missing, cannot be read or names no cell that can be used.
    explicit ChartLibrary(const QString &directory, size_t cacheBytes = kDefaultCacheBytes, QObject *parent = nullptr);
    ~ChartLibrary() override;

    ChartSnapshot snapshot() const;
    /// The cells that the catalogue named with a path that led outside the folder of cells, by that path, cell and
    /// dataset; they were left out and their files were not touched. Each once.
    QStringList takeRefusedRows();
    /// Gives the latest snapshot to holders that may outlive the library.
    std::shared_ptr<const CurrentCharts> current() const { return m_current; }

    /// Hears whether the catalogue can be written.
    void observeWrites(Sqlite::WriteObserver observer);
    /// Replaces the way cell files are read, and has cells that failed tried again.
    void setFileReader(FileReader reader);
    /// Has the cells whose last reading never ended read apart by that program, in place of the one beside this one.
    void setApartReader(ApartReader reader);
    /// Whether the installed cell is left out, as its reading stopped the program when it was last tried.
    bool isLeftOut(const CellRecord &record) const;
    /// Lists again, from their folders, the cells that the catalogue no longer lists, each in the dataset that it was
    /// installed in, and stores the list at once. Beside a catalogue that cannot be read, which is kept as it is, they
    /// are shown and nothing is stored. They are listed by their names alone, and so read no cell, unless a folder
    /// holds an older copy beside one: readCellsListedByName reads them. `complete` adds what the library cannot tell
    /// of a cell. Once the file reader is set.
    void listCellFolders(const std::function<void(CellRecord &)> &complete = {});
    /// Reads the cells that are listed by their names alone, as listCellFolders lists them or as an earlier start left
    /// those that could not be read, and fills in what they tell; one that still cannot be read stays listed by its
    /// name, and is read again at a later start. Takes long with many cells: not on the GUI thread.
    void readCellsListedByName(const std::function<void(CellRecord &)> &complete = {}, std::stop_token stop = {});
    /// Both, one after the other.
    void recoverCells(const std::function<void(CellRecord &)> &complete = {});
    /// Looks through the files of every listed cell, so that one that cannot be read is named at the start and not
    /// only once it comes into view. Takes long with many cells: not on the GUI thread.
    void checkCells(std::stop_token stop = {});
    /// What the operator is told of the catalogue: that it was kept as it is, or that its cells were listed again.
    std::vector<StoreWrites> takeCatalogueReports();
    /// Takes a catalogue that was kept as it is because it could not be opened, such as one that another program held
    /// at the start, once it can be: its list takes the place of the one from the folders, the folders that it does
    /// not name are listed again, and what was told of it is withdrawn. Nothing is cleared away. Not while a cell is
    /// being installed, whose folder it would list: tried again later. True when it was taken. Not on the GUI thread.
    bool readKeptCatalogue(const std::function<void(CellRecord &)> &complete = {});
    /// Whether readKeptCatalogue would take it now. Any thread.
    bool canReadKeptCatalogue() const { return m_catalogueHeld && m_catalogue->isOpen(); }

    /// Names an installed cell to the operator as one that is neither drawn nor checked for dangers, and why, until it
    /// is read, installed again or removed. A cell that fails to be read is named so by itself; this is for one that is
    /// left out for a reason of its own. Any thread.
    void reportUnreadable(const CellRecord &record, const QString &reason);
    /// Names to the operator, until it is installed again or removed, the update files of a cell that are not applied,
    /// and what its files do wrong that its installation did not say, or all of it with `unreadTold`, why the list of
    /// what the installation said cannot be read. Empty lists take the message back. Any thread.
    void reportUnapplied(const CellRecord &record, const std::vector<UnappliedUpdate> &unapplied,
                         const QStringList &readPast = {}, const QString &unreadTold = {});
    /// What the operator is told of the cells that cannot be read, or whose updates are not all applied: a standing
    /// message for each, by the path of its base file, and the same with an empty text once it can be read or is
    /// gone. Each once.
    std::vector<StoreWrites> takeCellReports();

    /// Installs every cell under a folder, or one base file, with the updates found for it there. The dataset is named
    /// after the folder unless a name is given. Files that were installed before are not read again, and those that
    /// differ from the checksums of their exchange set's catalogue are refused. Blocks.
    std::vector<CellInstallation> installFolder(const QString &path, QString dataSet = {});
    /// Reads the cell and copies it into the library with its updates and the files that it names, in place of the
    /// dataset's cell of that name unless that is newer. The cell goes in at the last update before one that cannot be
    /// applied, which is kept beside it and named, unless that leaves nothing that the installed cell lacks.
    /// `files` are updates, texts and pictures; the library looks beside the base too, but for the update files of
    /// `leftBehind`, which are never kept, and whose reasons are named with those that cannot be applied, at the
    /// installation and at every start. A cell of that name or from those files whose reading stopped the program, or
    /// may have, is read apart from the program first, and installed only where that reading ends.
    CellInstallation installCell(const QString &dataSet, const CellSource &source, const CellState &state = {},
                                 const QStringList &files = {}, const std::vector<UnappliedUpdate> &leftBehind = {});
    /// The cells whose reading stopped the program when it was last tried, which are left out until they are
    /// installed again, by name, but those that are listed, which checkCells names. Each once.
    QStringList takeLeftOutCells();

    bool setVisible(const std::vector<qint64> &cellIds, bool visible);
    /// Until its visibility is next set, or the program ends.
    bool setAside(qint64 cellId);
    bool setState(qint64 cellId, const CellState &state);
    /// Changes only that part of the state, so that a change of the rest meanwhile stands.
    bool setPermitExpiry(qint64 cellId, qint64 expiryMs);
    /// Shows the cell as it was after an update; later update files stay on disk. Blocks while it reads the cell.
    bool setLastUpdate(qint64 cellId, int updateNumber);
    bool addDataSet(const QString &name);
    bool removeCell(qint64 cellId);
    bool removeDataSet(const QString &name);

    /// Holds back every change while `work` reads the library's files.
    bool whileUnchanged(const std::function<bool()> &work)
    {
        const std::lock_guard lock(m_changeMutex);
        return work();
    }

signals:
    /// There is a new snapshot. Emitted on the thread that made the change.
    void changed();
    /// An installed cell could not be read; once for each failure, on the thread that tried.
    void cellFailed(const QString &name, const QString &error);

private:
    using Edit = std::function<bool(Catalogue &, ChartSnapshot::Contents &)>;

    bool change(const Edit &edit);
    bool changeCells(const std::vector<qint64> &cellIds, const std::function<void(CellRecord &)> &edit);
    /// The reason for a failure, or nothing.
    QString enter(CellRecord record);
    /// A cell that a lost catalogue's recovery could place in no dataset, and that is now installed again in one from
    /// the same files, such as the demo's charts at each start, is listed there alone.
    void removeRecoveredCopy(const CellRecord &installed);
    /// Of the folders of cells that a catalogue which lists cells does not name, clears away those that a killed
    /// installation or removal left, but those of `kept`, and leaves the others for listCellFolders.
    void settleUnlistedFolders(const QSet<QString> &kept);
    /// Shows what the catalogue lists, and settles the folders that it does not name; `keepsFolders` clears none away.
    /// Under the change mutex.
    void take(ChartSnapshot::Contents contents, const std::vector<Catalogue::Refusal> &refused, bool keepsFolders);
    /// The cell of a base file in the library, with as many of the updates beside it as can be read; without its
    /// chart data when it cannot be read at all, and then `error` tells why.
    CellRecord recordInFolder(const QString &basePath, QString *error = nullptr) const;
    /// Replaces cells listed by their names alone with what was read of them.
    void fillIn(std::vector<CellRecord> records);
    /// Tells what listCellFolders found, and which of the cells cannot be read yet. Under the change mutex.
    void reportRecovery(const QStringList &unread);
    /// What the cache tells of a reading.
    void heardReading(const CellRecord &record, const QString &error);
    /// Ends the reports of cells that are no longer listed with the same files.
    void forgetUnreadable(const ChartSnapshot &charts);
    /// Lets the cells answer whether they can be read. Under the mutex of the cells that cannot be read.
    void publishUnreadable();

    /// Whether the catalogue lists the cells, lists none, or cannot be read and is kept as it is.
    enum class CatalogueState { Listing, Empty, Kept };

    QString m_cellsDirectory;
    QString m_cataloguePath;
    CatalogueState m_catalogueState = CatalogueState::Listing;
    /// Kept as it is, as it could not be opened; one that opened but could not be read is not read again.
    std::atomic<bool> m_catalogueHeld = false;
    /// Why listCellFolders lists cells from their folders.
    enum class ListingCause { CatalogueEmpty, NoUsableRow, CellsUnnamed };
    ListingCause m_listingCause = ListingCause::CatalogueEmpty;
    /// Beside a catalogue that lists cells, the folders of cells that it does not name.
    QStringList m_unlistedFolders;
    QString m_catalogueProblem;
    /// Once the cells were listed again from their folders: how many, and whether the list could be stored.
    struct Recovery {
        int cells = 0;
        bool isStored = false;
    };
    std::optional<Recovery> m_recovery;
    std::vector<StoreWrites> m_catalogueReports;
    std::mutex m_changeMutex;
    /// Cells being installed. Under the change mutex.
    int m_installations = 0;
    QStringList m_refusedRows;
    std::mutex m_unreadableMutex;
    std::map<QString, QString> m_unreadable; ///< what is told of each cell, by the path of its base file
    std::map<QString, QString> m_unapplied;  ///< what is told of the updates of each cell, by the same
    std::vector<StoreWrites> m_cellReports;
    /// That cells are read without reading marks, until they are.
    bool m_marksMissingTold = false;
    std::unique_ptr<Catalogue> m_catalogue;
    std::shared_ptr<ReadingMarks> m_marks;
    bool m_leftOutTaken = false;
    std::shared_ptr<CellCache> m_cache;
    std::shared_ptr<CurrentCharts> m_current;
};

/// The name of the folder that charts come from: the folder's, or that of the folder above an ENC_ROOT; empty for the
/// root.
QString folderNameFor(const QString &path);
/// The dataset that charts from a folder go into when none is named: its folderNameFor made a plain dataset name.
QString dataSetNameFor(const QString &path);

/// A dataset name made from a text that came from outside, such as a folder's name, by the rule of the names that the
/// operator can type: at most 40 digits, Latin or Cyrillic letters and "_" (and the letters in the run from "_" to
/// "ё"), each other character becoming "_" but those that would not show, which go. "Charts" when nothing is left.
QString plainDataSetName(const QString &text);

/// The place where a library publishes its snapshots, and the cells that it has told the operator it cannot read. Any
/// thread.
class CurrentCharts
{
public:
    ChartSnapshot get() const;
    void set(ChartSnapshot snapshot);

    /// True for a cell, by the path of its base file, that is neither drawn nor checked for dangers, as it cannot be
    /// read or its reading stopped the program when it was last tried.
    bool isUnreadable(const QString &basePath) const;
    void setUnreadable(QSet<QString> basePaths);

private:
    mutable std::mutex m_mutex;
    ChartSnapshot m_snapshot;
    QSet<QString> m_unreadable;
};

} // namespace host
