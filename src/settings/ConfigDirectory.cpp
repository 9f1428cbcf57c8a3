#include "settings/ConfigDirectory.h"

#include "core/Log.h"
#include "platform/support/StoredFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>

namespace qorvanta::ecs::settings {

namespace {

bool copyFiles(const QDir &from, const QDir &to)
{
    for (const QFileInfo &info : from.entryInfoList(QDir::Files)) {
        // A damaged file kept beside its new copy is the operator's to look at, and part of no set.
        if (support::isKeptDamaged(info.fileName()))
            continue;
        // A link to a pipe or a device is listed among the files: the copy would wait for ever, or never end.
        ECS_REQUIRE(info.isFile(), " failed to copy config file " << info.absoluteFilePath() << ": it is no plain file",
                    return false);
        if (!support::copyFile(info.filePath(), to.filePath(info.fileName()))) {
            ECS_ERROR << " failed to copy config file " << info.absoluteFilePath();
            return false;
        }
    }
    return true;
}

std::filesystem::path nativeOf(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

/// Copies everything below `from` into `to` as it is: hidden files, damaged files kept there and links, which stay
/// links. False where any of it cannot be read, so that nothing is left behind.
bool copyTree(const QString &from, const QString &to)
{
    std::error_code error;
    for (std::filesystem::directory_iterator each(nativeOf(from), error), end; !error && each != end;
         each.increment(error)) {
        const QString name = QFile::decodeName(each->path().filename().c_str());
        const QString fromPath = from + '/' + name;
        const QString toPath = to + '/' + name;
        const std::filesystem::file_status status = each->symlink_status(error);
        if (error)
            break;
        if (std::filesystem::is_symlink(status)) {
            std::filesystem::copy_symlink(each->path(), nativeOf(toPath), error);
            if (error)
                break;
            continue;
        }
        // A pipe or a device would keep the copy waiting for ever, and cannot be copied as it is.
        ECS_REQUIRE(std::filesystem::is_directory(status) || std::filesystem::is_regular_file(status),
                    " failed to copy " << fromPath << ": it is no plain file", return false);
        const bool copied = std::filesystem::is_directory(status) ? QDir().mkdir(toPath) && copyTree(fromPath, toPath)
                                                                  : bool(support::copyFile(fromPath, toPath));
        ECS_REQUIRE(copied, " failed to copy " << fromPath, return false);
    }
    ECS_REQUIRE(!error, " failed to copy " << from << ": " << error.message(), return false);
    return true;
}

/// The subdirectories of `from`, which hold the operator's files, into `to`; those that are links carryOver keeps.
bool copySubdirectories(const QDir &from, const QDir &to)
{
    for (const QString &name : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks)) {
        if (!to.mkdir(name) || !copyTree(from.filePath(name), to.filePath(name)))
            return false;
    }
    return true;
}

/// Whether the folder's entries can be listed: one that cannot would seem empty, and what it holds would be lost.
bool isListable(const QString &folder)
{
    std::error_code error;
    const std::filesystem::directory_iterator each(nativeOf(folder), error);
    return !error;
}

/// The largest settings file that a store reads; one larger, kept elsewhere through a link, cannot be read and is no
/// file to write over.
constexpr qint64 kLargestLinkedBytes = 1 << 20;

/// What the operator has put in the target stays: a link to a file kept elsewhere, which takes the new content, a
/// damaged file kept beside its new copy, and, where the subdirectories are kept, a link to a folder kept elsewhere.
/// The new content of each such file is written beside it into `pending`, to be put in place once the whole is.
bool carryOver(const QDir &target, const QDir &fresh, Subdirectories targetSubdirectories,
               std::vector<support::PendingFile> &pending)
{
    const QDir::Filters folders = targetSubdirectories == Subdirectories::Keep ? QDir::Dirs : QDir::Filters();
    const QFileInfoList entries =
        target.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot | folders);
    // A link that cannot take its file's new content refuses the whole, and a file that cannot be read is no file to
    // write over.
    for (const QFileInfo &info : entries) {
        const QString freshPath = fresh.filePath(info.fileName());
        const bool takesContent =
            info.isSymLink() && !info.isDir() && (QFileInfo::exists(freshPath) || QFileInfo(freshPath).isSymLink());
        if (!takesContent)
            continue;
        ECS_REQUIRE(info.isFile(), " the link " << info.filePath() << " leads to no plain file", return false);
        const support::StoredFile before = support::StoredFile::read(info.filePath(), kLargestLinkedBytes);
        ECS_REQUIRE(!before.isUnreadable() && !before.isAbsent,
                    " the link " << info.filePath() << " leads to a file that cannot be read: " << before.error,
                    return false);
    }
    for (const QFileInfo &info : entries) {
        const QString name = info.fileName();
        const QString freshPath = fresh.filePath(name);
        if (info.isDir() && !info.isSymLink())
            continue;
        if (!info.isSymLink()) {
            if (!support::isKeptDamaged(name))
                continue;
            // A pipe or a device under such a name would keep the copy waiting for ever, and is no file to copy.
            ECS_REQUIRE(info.isFile(), " failed to keep " << info.filePath() << ": it is no plain file", return false);
            if (!support::copyFile(info.filePath(), freshPath))
                return false;
            continue;
        }
        if (!info.isDir() && (QFileInfo::exists(freshPath) || QFileInfo(freshPath).isSymLink())) {
            const std::optional<QByteArray> content = support::readFile(freshPath);
            const auto written = content ? support::prepareStoredFile(info.filePath(), *content, pending.emplace_back())
                                         : support::WriteResult{freshPath + ": it cannot be read"};
            ECS_REQUIRE(written, " failed to write a linked config file: " << written.error, return false);
            QFile::remove(freshPath);
        }
        std::error_code error;
        std::filesystem::copy_symlink(nativeOf(info.filePath()), nativeOf(freshPath), error);
        ECS_REQUIRE(!error, " failed to keep the link " << info.filePath(), return false);
    }
    return true;
}

/// Puts `fresh` in the place of `target`, and leaves the old target at `fresh` or at `spare`.
bool swapIn(const QString &fresh, const QString &target, const QString &spare)
{
    if (!QFileInfo::exists(target))
        return QDir().rename(fresh, target);
    if (renameat2(AT_FDCWD, QFile::encodeName(fresh), AT_FDCWD, QFile::encodeName(target), RENAME_EXCHANGE) == 0)
        return true;

    // Not every file system can exchange two names in one step.
    if (!QDir().rename(target, spare))
        return false;
    if (QDir().rename(fresh, target))
        return true;
    QDir().rename(spare, target);
    return false;
}

} // namespace

bool replaceFiles(const QString &target, const QString &source, Subdirectories targetSubdirectories)
{
    // A folder that the operator keeps elsewhere, through a link, stays there and takes the new content; a link to
    // what is no folder is kept as it is.
    const QFileInfo linked(QDir::cleanPath(target));
    ECS_REQUIRE(!linked.isSymLink() || linked.isDir(), " the link " << target << " leads to no folder", return false);
    const QString targetPath = linked.isSymLink() ? linked.canonicalFilePath() : linked.filePath();
    ECS_REQUIRE(isListable(source), " cannot read " << source, return false);
    ECS_REQUIRE(!QFileInfo::exists(targetPath) || isListable(targetPath), " cannot read " << targetPath, return false);
    const QTemporaryDir staging(QFileInfo(targetPath).path() + "/.staging-XXXXXX");
    const QString fresh = staging.filePath("new");
    ECS_REQUIRE(staging.isValid() && QDir().mkdir(fresh), " failed to create current configs", return false);

    if (!copyFiles(source, fresh))
        return false;
    if (targetSubdirectories == Subdirectories::Keep && !copySubdirectories(targetPath, fresh))
        return false;
    // The files kept elsewhere take their new content only once the whole is in place: until then none has changed,
    // and putting each in its place wants no room on its disk.
    std::vector<support::PendingFile> pending;
    if (!carryOver(targetPath, fresh, targetSubdirectories, pending))
        return false;
    ECS_REQUIRE(swapIn(fresh, targetPath, staging.filePath("old")), " failed to remove current configs", return false);
    bool isWhole = true;
    for (support::PendingFile &file : pending) {
        if (const support::WriteResult written = file.putInPlace(); !written) {
            ECS_ERROR << " failed to write a linked config file: " << written.error;
            isWhole = false;
        }
    }
    return isWhole;
}

} // namespace qorvanta::ecs::settings
