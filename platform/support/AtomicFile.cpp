/*
 * Writes go to a temporary file in the target's own folder, and a rename then puts it in the
 * target's place. Both writeFile overloads and copyFile end up in PendingFile, whose write must
 * succeed before putInPlace can do anything. Until that rename, a failure just drops the temporary
 * file and the target stays untouched. Leftovers of a killed program are recognised by their name
 * alone, so creating and cleaning up share the same prefix and length.
 */
#include "platform/support/AtomicFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace support {
namespace {

constexpr qint64 kCopyBlockBytes = 1 << 20;
const QString kUnfinishedPrefix = QStringLiteral(".unfinished-");
/// As many as QTemporaryFile puts in place of its X's.
constexpr int kUnfinishedSuffixLength = 6;

WriteResult failure(const QString &path, const QString &reason)
{
    // Both arguments are filled in by one call, so a "%2" inside the path stays as it is. The
    // colon keeps the text from ever being empty, which would read as success.
    return {QStringLiteral("%1: %2").arg(path, reason)};
}

/// Makes a rename survive a power cut. Some file systems cannot, which is no reason to fail the write; but EIO says
/// that the medium failed or was pulled, and the rename may never have reached it.
bool syncFolder(const QString &folder)
{
    // A rename changes the folder's entries, not the file, so it is the folder that has to be
    // synced.
    const int descriptor = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno != EIO;
    // Evaluated before close, which may overwrite errno.
    const bool synced = ::fsync(descriptor) == 0 || errno != EIO;
    ::close(descriptor);
    return synced;
}

} // namespace

WriteResult writeFile(const QString &path, const QByteArray &content, FileAccess access, Durability durability)
{
    return writeFile(
        path, [&content](QFileDevice &file) { return file.write(content) == content.size(); }, access, durability);
}

WriteResult writeFile(const QString &path, const std::function<bool(QFileDevice &)> &write, FileAccess access,
                      Durability durability)
{
    PendingFile file;
    if (WriteResult written = file.write(path, write, access, durability); !written)
        return written;
    return file.putInPlace();
}

PendingFile::PendingFile() = default;
PendingFile::~PendingFile() = default;
PendingFile::PendingFile(PendingFile &&) noexcept = default;
PendingFile &PendingFile::operator=(PendingFile &&) noexcept = default;

WriteResult PendingFile::write(const QString &path, const std::function<bool(QFileDevice &)> &write, FileAccess access,
                               Durability durability)
{
    m_path = path;
    m_durability = durability;
    // QSaveFile would refuse a read-only target.
    const QString folder = QFileInfo(path).absolutePath();
    // The same folder means the same file system, without which rename would fail.
    m_file = std::make_unique<QTemporaryFile>(folder + '/' + kUnfinishedPrefix + QString(kUnfinishedSuffixLength, 'X'));
    QTemporaryFile &file = *m_file;
    const auto fail = [this](const QString &reason) {
        m_file.reset();
        return failure(m_path, reason);
    };
    if (!file.open())
        return fail(file.errorString());

    if (access == FileAccess::Everyone)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    file.unsetError(); // media without permissions refuse the call above
    // The flush hands Qt's buffer to the kernel, as fsync covers only what has arrived there. The
    // error check also catches a failed write that the callback ignored.
    if (!write(file) || !file.flush() || file.error() != QFile::NoError)
        return fail(file.errorString());
    // Must come before the rename, or a power cut could leave the final name on incomplete
    // content.
    if (durability == Durability::SurvivesPowerCut && ::fsync(file.handle()) != 0)
        return fail(qt_error_string(errno));
    return {};
}

WriteResult PendingFile::putInPlace()
{
    // Null when nothing was written, the write failed or the file is already in place.
    if (!m_file)
        return failure(m_path, QStringLiteral("it was not written"));
    // Unlike QFile::rename, this replaces an existing target. On failure m_file is kept, and its
    // destructor removes the temporary file.
    if (::rename(QFile::encodeName(m_file->fileName()), QFile::encodeName(m_path)) != 0)
        return failure(m_path, qt_error_string(errno));
    m_file->setAutoRemove(false);
    m_file.reset();
    if (m_durability == Durability::SurvivesPowerCut && !syncFolder(QFileInfo(m_path).absolutePath()))
        return failure(m_path, qt_error_string(EIO));
    return {};
}

WriteResult copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return failure(from, source.errorString());

    return writeFile(to, [&source](QFileDevice &target) {
        for (QByteArray block; !(block = source.read(kCopyBlockBytes)).isEmpty();) {
            if (target.write(block) != block.size())
                return false;
        }
        // An empty block means the end or a read error; only the error state tells them apart.
        return source.error() == QFile::NoError;
    });
}

bool isUnfinishedWrite(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // The exact length, 12 + 6 = 18 characters, spares longer names such as
    // ".unfinished-report.txt", which the wildcard in removeUnfinishedWrites also finds.
    return name.startsWith(kUnfinishedPrefix) && name.size() == kUnfinishedPrefix.size() + kUnfinishedSuffixLength;
}

void removeUnfinishedWrites(const QString &folder)
{
    QDirIterator files(folder, {kUnfinishedPrefix + '*'}, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (isUnfinishedWrite(files.next()))
            QFile::remove(files.filePath());
    }
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // An empty file gives an empty array, not nullopt.
    return file.error() == QFile::NoError ? std::optional(std::move(content)) : std::nullopt;
}

} // namespace support
