/*
 * Claims the home folder for one host, clears leftovers, makes the subfolders, then loads settings
 * and installs presets, in that order. A failure that rules out running throws a StartError; one
 * that may pass is put in m_reports, with a callable in m_waiting under the same source name.
 * retry() runs those callables, drops the ones that succeed and hands over the reports gathered so
 * far. Some callables hold `this`, so the object must stay at its address while they wait.
 */
#include "host/framework/Home.h"

#include "host/framework/Logger.h"
#include "host/framework/Options.h"
#include "host/framework/OwnFile.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Removal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace host {
namespace {

constexpr const char *kSettingsFile = "host.json";
constexpr const char *kLockSource = "lock";
constexpr const char *kPresetsSource = "presets";

StartError unwritable(const QString &folder)
{
    return StartError(QStringLiteral("cannot write to the home folder %1").arg(folder));
}

StartError inUse(const QString &folder)
{
    return StartError(QStringLiteral("another host is already using %1").arg(folder));
}

/// Why nothing more can be written to a folder's file system, or nothing when there is room.
QString lackOfRoomAt(const QString &folder)
{
    struct statvfs disk {
    };
    // A failed query counts as no lack of room, so makeFolder then throws instead of waiting. The
    // texts returned below still hold their %1, which waitForRoom fills in.
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return {};
    if (disk.f_bavail == 0)
        return QStringLiteral("The home folder %1 has no room left: nothing can be saved until there is room.");
    // A file system that sets no limit to its files tells of none.
    if (disk.f_files > 0 && disk.f_favail == 0)
        return QStringLiteral("The home folder %1 has no room left for another file: nothing can be saved until "
                              "there is room.");
    return {};
}

} // namespace

Home::FolderLock::~FolderLock()
{
    // Closing the descriptor is what gives up the flock on the folder.
    if (descriptor >= 0)
        ::close(descriptor);
}

Home::Home(const QString &root) : m_root(root), m_lock(root + "/lock")
{
    // Must come first: the removals below would otherwise take the temporary files of a host that
    // is still running.
    lock();
    // What a killed host has left.
    support::removeTree(m_root + "/tmp");
    support::removeUnfinishedWrites(m_root);
    m_paths = {
        .userData = makeFolder("user"),
        .cache = makeFolder("cache"),
        .temporary = makeFolder("tmp"),
        .passwords = makeFolder("passwords"),
        .configuration = makeFolder("config"),
        .sharedData = makeFolder("shared"),
        .data = makeFolder("data"),
        .runtime = makeFolder("run"),
    };
    makeFolder("sysroot/opt/qorvanta/ordane/var");
    loadSettings();
    if (const QString error = installPresets(); !error.isEmpty()) {
        noteWrite(kPresetsSource, error);
        // A failed install does not stop the start. A retry runs the whole method again, and
        // presets already up to date are skipped.
        m_waiting[kPresetsSource] = [this] { return installPresets().isEmpty(); };
    }
}

/// The standard chart presets name the engine's display groups, so they always follow the program's own. One that is
/// cut short or damaged is kept whole beside the new one; one that cannot be read at all, such as a link to a file
/// that is not there, is kept as it is.
QString Home::installPresets()
{
    const QDir installed(sharedDataDir() + "/presets");
    if (!QDir().mkpath(installed.path()))
        return QStringLiteral("%1 cannot be made").arg(installed.path());
    for (const QFileInfo &preset : QDir(shipped("presets")).entryInfoList(QDir::Files)) {
        const QString target = installed.filePath(preset.fileName());
        const OwnFile present = OwnFile::readJson(target);
        if (!present.isUnreadable() && present.content == support::readFile(preset.filePath()))
            continue;
        if (present.isUnreadable() && !present.isDamaged) {
            // The set has each such file reported once, though retries pass here again. It is not
            // counted as a failure, so the other presets are still installed.
            if (m_keptPresets.insert(target).second)
                m_reports.push_back(unreadableReport(DataStore::Settings, target, present.error,
                                                     "the standard preset it holds is not installed"));
            continue;
        }
        // Going through constData() ends the text at the first zero byte, so a file of 4096 zero
        // bytes counts as empty, just like one of spaces.
        const bool isEmpty = !present.isAbsent && QByteArray(present.content.constData()).trimmed().isEmpty();
        if (present.isDamaged || isEmpty) {
            QString error;
            // The old content is put aside before the copy below replaces it. If that fails, the
            // method returns and the file is not replaced.
            const QString kept = support::keepDamaged(target, present.content, error);
            if (kept.isEmpty())
                return error;
            const QString text =
                isEmpty ? QStringLiteral("%1 was empty. It is kept as %2, and the standard preset is installed in its "
                                         "place.")
                              .arg(target, kept)
                        : QStringLiteral("%1 cannot be used (%3). It is kept whole as %2, and the standard preset is "
                                         "installed in its place.")
                              .arg(target, kept, present.error);
            HOST_LOG(Error) << text;
            m_reports.push_back({.store = DataStore::Settings,
                                 .error = text.toStdString(),
                                 .source = kept.toStdString(),
                                 .isStandalone = true});
        }
        if (const auto copied = support::copyToStoredFile(preset.filePath(), target); !copied)
            return copied.error;
    }
    return {};
}

QString Home::shipped(const QString &relativePath)
{
    // cleanPath folds the ".." away as text: a program in /usr/bin reads from below /usr/share.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/halcyra/" + relativePath);
}

std::string Home::makeFolder(const QString &name)
{
    const QString folder = m_root + '/' + name;
    if (QDir().mkpath(folder))
        return folder.toStdString();
    // A home on a disk without room starts all the same, and the folder is made once there is room.
    const QString lack = lackOfRoomAt(m_root);
    // With room on the disk the failure has a cause that waiting for room would not cure, so the
    // start ends here. Otherwise the path is returned although the folder does not exist yet.
    if (lack.isEmpty())
        throw unwritable(folder);
    m_missingFolders << folder;
    waitForRoom(lack);
    return folder.toStdString();
}

void Home::waitForRoom(const QString &lack)
{
    if (m_waiting.contains(kLockSource))
        return; // said already, and waits
    HOST_LOG(Error) << lack.arg(m_root);
    m_reports.push_back({.store = DataStore::Settings,
                         .error = lack.arg(m_root).toStdString(),
                         .source = kLockSource,
                         .isStandalone = true});
    // Reads m_missingFolders when it runs, so folders added after the first report are covered
    // too. The predicate makes the folders as it goes and leaves just the failures in the list;
    // the lock file is tried once none is left.
    m_waiting[kLockSource] = [this] {
        const auto made = [](const QString &folder) { return QDir().mkpath(folder); };
        m_missingFolders.erase(std::remove_if(m_missingFolders.begin(), m_missingFolders.end(), made),
                               m_missingFolders.end());
        return m_missingFolders.isEmpty() && (m_lock.isLocked() || m_lock.tryLock());
    };
}

void Home::lock()
{
    if (!QDir().mkpath(m_root))
        throw unwritable(m_root);
    // This lock needs no room on the disk, unlike the lock file. O_CLOEXEC keeps the descriptor
    // out of programs the host executes, which could otherwise hold the lock after the host has
    // ended.
    m_folderLock.descriptor = ::open(QFile::encodeName(m_root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only EWOULDBLOCK shows another holder. Other errors, such as a file system without flock,
    // leave the decision to the lock file.
    if (m_folderLock.descriptor >= 0 && ::flock(m_folderLock.descriptor, LOCK_EX | LOCK_NB) != 0 &&
        errno == EWOULDBLOCK)
        throw inUse(m_root);

    m_lock.setStaleLockTime(0); // stale only when its process is gone, however long a voyage lasts
    if (m_lock.tryLock())
        return;
    // A lock that its host left behind cannot be removed from a home that cannot be written.
    const bool isWritable = QFileInfo(m_root).isWritable();
    if (m_lock.error() == QLockFile::LockFailedError && isWritable)
        throw inUse(m_root);
    if (!isWritable)
        throw unwritable(m_root);
    // A home without room: the folder lock keeps a second host out until the lock file can be written.
    if (const QString lack = lackOfRoomAt(m_root); !lack.isEmpty())
        return waitForRoom(lack);
    // Reached when the folder looks writable and no lack of room was found, yet the lock file
    // failed for a reason other than another holder. The host starts, and retries try for the
    // lock.
    const QString problem = QStringLiteral("The home folder %1 cannot be written: nothing can be saved.");
    HOST_LOG(Error) << problem.arg(m_root);
    m_reports.push_back({.store = DataStore::Settings,
                         .error = problem.arg(m_root).toStdString(),
                         .source = kLockSource,
                         .isStandalone = true});
    m_waiting[kLockSource] = [this] { return m_lock.tryLock(); };
}

void Home::loadSettings()
{
    const QByteArray defaults = support::readFile(shipped(kSettingsFile)).value_or("{}");
    m_settings = QJsonDocument::fromJson(defaults).object();
    const QString path = configurationDir() + '/' + kSettingsFile;
    constexpr const char *kConsequence = "the host runs on its defaults";

    const OwnFile file = OwnFile::read(path);
    if (file.isUnreadable())
        return m_reports.push_back(unreadableReport(DataStore::Settings, path, file.error, kConsequence));
    if (!QFileInfo::exists(path)) {
        // Captures by value, because a retry runs it after this method has returned.
        const auto seed = [path, defaults] {
            return support::writeStoredFile(path, defaults, support::FileAccess::OwnerOnly);
        };
        if (const auto written = seed(); !written) {
            noteWrite(kSettingsFile, written.error);
            m_waiting[kSettingsFile] = [seed] { return bool(seed()); };
        }
        return;
    }
    QJsonParseError error;
    const QJsonDocument own = QJsonDocument::fromJson(file.content, &error);
    // A file holding [] parses without error yet is no object, hence the two wordings. The file is
    // not rewritten here, and m_settings keeps the defaults.
    if (!own.isObject()) {
        const QString problem = error.error != QJsonParseError::NoError
                                    ? QStringLiteral("%1 at byte %2").arg(error.errorString()).arg(error.offset)
                                    : QStringLiteral("it holds no JSON object");
        return m_reports.push_back(damagedReport(DataStore::Settings, path, problem, kConsequence));
    }
    QVariantMap merged = m_settings.toVariantMap();
    // Own keys win, but at the top level only. Defaults {"chart": {"x": 1, "y": 2}, "log": 3} with
    // own {"chart": {"x": 5}} give {"chart": {"x": 5}, "log": 3}, without the y.
    merged.insert(own.object().toVariantMap());
    m_settings = QJsonObject::fromVariantMap(merged);
}

void Home::noteWrite(const QString &source, const QString &error)
{
    // An empty error reports a success for that source, which needs no log line.
    if (!error.isEmpty())
        HOST_LOG(Error) << error;
    m_reports.push_back({.store = DataStore::Settings, .error = error.toStdString(), .source = source.toStdString()});
}

std::vector<StoreWrites> Home::takeReports()
{
    return std::exchange(m_reports, {});
}

std::vector<StoreWrites> Home::retry()
{
    for (auto waiting = m_waiting.begin(); waiting != m_waiting.end();) {
        // A callable that fails again stays for the next retry; its failure was reported when it
        // was first put here.
        if (waiting->second()) {
            HOST_LOG(Info) << m_root << ": " << waiting->first << " written at last";
            m_reports.push_back({.store = DataStore::Settings,
                                 .error = {},
                                 .source = waiting->first.toStdString(),
                                 .isStandalone = waiting->first == kLockSource});
            waiting = m_waiting.erase(waiting);
        } else {
            ++waiting;
        }
    }
    return takeReports();
}

} // namespace host
