#include "host/stores/BackupService.h"

#include "host/engine/ChartEngine.h"
#include "host/engine/chart/ChartLibrary.h"
#include "host/framework/Logger.h"
#include "host/stores/Sqlite.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Clock.h"
#include "platform/support/Removal.h"

#include <QDirIterator>

#include <unistd.h>

namespace host {
namespace {

namespace backup = qorvanta::backup;

// Below the data folder.
constexpr const char *kStores[] = {"routes.sqlite", "markers.db", "charts"};
constexpr const char *kJournalSuffixes[] = {"-wal", "-shm"};
// Below the configuration folder.
constexpr const char *kSensorSetup = "sensors.json";

/// What a snapshot holds, by its names there.
std::vector<backup::Folder> snapshotContents(const Home &home)
{
    std::vector<backup::Folder> contents = {{kSensorSetup, home.configurationDir() + '/' + kSensorSetup}};
    for (const char *store : kStores)
        contents.push_back({store, home.dataDir() + '/' + store});
    return contents;
}

bool makeParent(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

bool copyStoreFile(const QString &from, const QString &to)
{
    if (std::ranges::any_of(kJournalSuffixes, [&from](const char *suffix) { return from.endsWith(suffix); }) ||
        support::isUnfinishedWrite(from))
        return true;
    if (!makeParent(to))
        return false;
    if (from.endsWith(".db") || from.endsWith(".sqlite"))
        return Sqlite(from).execute("VACUUM INTO ?", {to});
    // Other files are only ever replaced whole, so a link is as good as a copy, and takes no room.
    return ::link(QFile::encodeName(from), QFile::encodeName(to)) == 0 || support::copyFile(from, to);
}

bool copyStore(const QString &from, const QString &to)
{
    if (QFileInfo(from).isFile())
        return copyStoreFile(from, to);
    for (QDirIterator file(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        if (!copyStoreFile(path, to + path.mid(from.size())))
            return false;
    }
    return true;
}

/// A series of renames that can be taken back.
class Swap
{
public:
    bool move(const QString &from, const QString &to)
    {
        if (!QFileInfo::exists(from))
            return true;
        if (!makeParent(to) || !QDir().rename(from, to))
            return false;
        m_done.emplace_back(from, to);
        return true;
    }

    void undo()
    {
        for (; !m_done.empty(); m_done.pop_back())
            QDir().rename(m_done.back().second, m_done.back().first);
    }

private:
    std::vector<std::pair<QString, QString>> m_done;
};

/// What is still staged is what remains to be done, so a start that is cut short here is finished by the next.
bool swapIn(const QString &staging, const std::vector<backup::Folder> &folders)
{
    Swap swap;
    for (const auto &[name, path] : folders) {
        const QString staged = staging + '/' + name;
        const QString previous = staging + "/previous/" + name;
        if (!QFileInfo::exists(staged))
            continue;
        const auto moveAside = [&](const char *suffix) { return swap.move(path + suffix, previous + suffix); };
        if (!std::ranges::all_of(kJournalSuffixes, moveAside) || !moveAside("") || !swap.move(staged, path)) {
            swap.undo();
            return false;
        }
    }
    return true;
}

/// After a failed swap the folder may hold the only copy of what could not be moved back, so it is never deleted.
void setAside(const QString &staging)
{
    const QString kept = staging + QStringLiteral(".failed-%1").arg(support::Clock::nowMs());
    HOST_LOG(Error) << "The backup could not be restored. Whatever could not be put back as it was is in "
                    << (QDir().rename(staging, kept) ? kept : staging) << "/previous";
}

} // namespace

BackupService::BackupService(Context &context) : Service(context)
{
    const Home &home = context.home();
    const QString staging = backup::stagingFolder(home.getPaths());
    if (!QFileInfo::exists(staging))
        return;

    std::vector<backup::Folder> folders = backup::plainFolders(home.getPaths());
    for (const auto &[name, path] : snapshotContents(home))
        folders.push_back({backup::kSnapshotName + '/' + name, path});

    if (!swapIn(staging, folders)) {
        setAside(staging);
        return;
    }
    HOST_LOG(Info) << "The backup was restored";

    // Renamed first: a half-deleted staging folder must not be taken for a backup.
    const QString discarded = home.dataDir() + "/restore.discarded";
    support::removeTree(discarded);
    QDir().rename(staging, discarded);
    support::removeTree(discarded);
}

void BackupService::start()
{
    m_engine = context().find<ChartEngine>();
}

bool BackupService::takeSnapshot(const QString &folder)
{
    const auto copyAll = [&] {
        return std::ranges::all_of(snapshotContents(context().home()), [&](const backup::Folder &store) {
            return copyStore(store.path, folder + '/' + store.name);
        });
    };
    const auto engine = m_engine.lock();
    return engine ? engine->manager().library().whileUnchanged(copyAll) : copyAll();
}

} // namespace host
