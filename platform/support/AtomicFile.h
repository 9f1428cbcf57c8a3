#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QTemporaryFile;

namespace support {

/// The outcome of a write: true, or false with the reason.
struct [[nodiscard]] WriteResult {
    QString error;

    explicit operator bool() const { return error.isEmpty(); }
};

enum class FileAccess { Everyone, OwnerOnly };
/// What a write waits for: the medium, so that it outlasts a power cut, or only the kernel, for a file that need only
/// outlast the program, which is much faster on a slow medium.
enum class Durability { SurvivesPowerCut, SurvivesProgramEnd };

/// Replaces the file as a whole: temporary file, flush, rename. After a failure or a power cut the old content is
/// still there; only a medium that fails in the last step, as the rename is made to last, may hold the new content
/// whole instead, and the write is reported as failed. A read-only file is replaced too, and the new one is writable.
/// The folder must exist. Any thread.
WriteResult writeFile(const QString &path, const QByteArray &content, FileAccess access = FileAccess::Everyone,
                      Durability durability = Durability::SurvivesPowerCut);

/// The same for content that is produced piecewise. `write` returns false to give up.
WriteResult writeFile(const QString &path, const std::function<bool(QFileDevice &)> &write,
                      FileAccess access = FileAccess::Everyone, Durability durability = Durability::SurvivesPowerCut);

/// The same for a copy of another file or resource.
WriteResult copyFile(const QString &from, const QString &to);

/// A file's new content, written and made to last beside it, in its own folder, but not yet in its place: files on
/// several disks can then take their new content all or none, as each is written before any is put in place, and
/// putting one in place wants no room. Dropped unless put in place. Any thread.
class PendingFile
{
public:
    PendingFile();
    ~PendingFile();
    PendingFile(PendingFile &&) noexcept;
    PendingFile &operator=(PendingFile &&) noexcept;

    WriteResult write(const QString &path, const std::function<bool(QFileDevice &)> &write,
                      FileAccess access = FileAccess::Everyone, Durability durability = Durability::SurvivesPowerCut);
    /// Renames it into its place, as the last step of writeFile.
    WriteResult putInPlace();

private:
    QString m_path;
    Durability m_durability = Durability::SurvivesPowerCut;
    std::unique_ptr<QTemporaryFile> m_file;
};

/// Whether the file name is that of a temporary file of writeFile, left behind by a write that was cut short.
bool isUnfinishedWrite(const QString &fileName);
/// Removes such files from a folder and all its sub-folders. Only while nothing writes there.
void removeUnfinishedWrites(const QString &folder);

/// The whole content; nothing when the file cannot be read.
std::optional<QByteArray> readFile(const QString &path);

} // namespace support
