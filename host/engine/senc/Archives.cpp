#include "host/engine/senc/Archives.h"

#include "platform/support/AtomicFile.h"
#include "platform/support/DiskUse.h"

#include <QBuffer>
#include <QDir>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace host::archives {

namespace {

constexpr size_t kBlockBytes = 64 << 10;
constexpr qint64 kLargestInMemoryBytes = 64 << 20;
/// Unpacking stops short of filling the disk that the logbook writes to.
constexpr qint64 kReservedDiskBytes = 64 << 20;
constexpr qint64 kReservedEntries = 4096;
/// Chart files compress to about a third, and the texts, pictures and documents beside them rarely to less than a
/// tenth. An archive that would unpack to far more than that is made to fill the disk. No single entry is bounded: an
/// exchange set may carry pictures and documents larger than any chart file.
constexpr qint64 kLargestExpansion = 50;
/// An exchange set holds hundreds to a few thousand files, and where each cell keeps its editions and updates in
/// folders of their own, as many folders again. Each costs time and a place in the disk's file table however little
/// it holds, so an archive that makes far more files and folders is made to flood the disk, not to bring charts.
constexpr qint64 kLargestEntries = 50000;
constexpr qint64 kMegabyte = 1 << 20;

/// Steps through the regular files of an archive.
class Reader
{
public:
    explicit Reader(const QString &path) : Reader()
    {
        m_status = archive_read_open_filename(m_archive.get(), QFile::encodeName(path).constData(), kBlockBytes);
    }

    /// The bytes must outlive the reader.
    explicit Reader(const QByteArray &bytes) : Reader()
    {
        m_status = archive_read_open_memory(m_archive.get(), bytes.constData(), bytes.size());
    }

    bool next()
    {
        while (nextEntry()) {
            if (isFile())
                return true;
        }
        return false;
    }

    /// Also folders, links and the rest.
    bool nextEntry()
    {
        if (failed() || m_status == ARCHIVE_EOF)
            return false;
        m_status = archive_read_next_header(m_archive.get(), &m_entry);
        return !failed() && m_status != ARCHIVE_EOF;
    }

    bool isFile() const { return archive_entry_filetype(m_entry) == AE_IFREG; }
    bool isFolder() const { return archive_entry_filetype(m_entry) == AE_IFDIR; }

    /// What the entry says of its own size, when it says anything.
    std::optional<qint64> declaredSize() const
    {
        return archive_entry_size_is_set(m_entry) ? std::optional(archive_entry_size(m_entry)) : std::nullopt;
    }

    QString name() const
    {
        const char *utf8 = archive_entry_pathname_utf8(m_entry);
        return utf8 ? QString::fromUtf8(utf8) : QString::fromLatin1(archive_entry_pathname(m_entry));
    }

    /// Copies the current file, taking its size off the budget.
    bool copyTo(QIODevice &target, qint64 &budgetBytes)
    {
        std::array<char, kBlockBytes> block;
        while (const la_ssize_t size = archive_read_data(m_archive.get(), block.data(), block.size())) {
            if (size < 0)
                return false;
            budgetBytes -= size;
            if (budgetBytes < 0 || target.write(block.data(), size) != size)
                return false;
        }
        return true;
    }

    std::optional<QByteArray> content()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        qint64 budgetBytes = kLargestInMemoryBytes;
        return copyTo(buffer, budgetBytes) ? std::optional(buffer.data()) : std::nullopt;
    }

    bool failed() const { return m_status < ARCHIVE_WARN; }
    QString error() const { return QString::fromLocal8Bit(archive_error_string(m_archive.get())).trimmed(); }

private:
    Reader()
    {
        archive_read_support_filter_all(m_archive.get());
        archive_read_support_format_all(m_archive.get());
    }

    std::unique_ptr<archive, int (*)(archive *)> m_archive{archive_read_new(), archive_read_free};
    archive_entry *m_entry = nullptr;
    int m_status = ARCHIVE_OK;
};

/// With what the archive takes and the room it has, says how much more it needs.
QString noSpace(const support::DiskRoom &need, const support::DiskRoom &room)
{
    QString text = QStringLiteral("There is not enough free space to unpack the archive.");
    if (need.bytes > room.bytes)
        text += QStringLiteral(" Free at least %1 MB more on this workstation's disk and try again.")
                    .arg((need.bytes - std::max<qint64>(0, room.bytes) + kMegabyte - 1) / kMegabyte);
    if (need.entries > room.entries)
        text += QStringLiteral(" It holds %1 files and folders: remove at least %2 files or folders from this "
                               "workstation's disk and try again.")
                    .arg(need.entries)
                    .arg(need.entries - std::max<qint64>(0, room.entries));
    return text;
}

/// Whether something else filled the disk while the archive was unpacked.
bool isFull(const support::DiskRoom &room)
{
    return room.bytes < support::DiskUse::kBlockBytes || room.entries < 1;
}

} // namespace

bool staysInside(const QString &path)
{
    const QStringList steps = QString(path).replace('\\', '/').split('/');
    return !steps.front().isEmpty() && !steps.contains("..");
}

QString unpack(const QString &archivePath, const QString &folder, const std::stop_token &stop)
{
    const QString tooLarge = QStringLiteral("The archive is refused: it would unpack to far more than charts take.");
    const QString stopped = QStringLiteral("The unpacking of the archive was stopped.");
    const support::DiskRoom room = support::roomOn(folder, {kReservedDiskBytes, kReservedEntries});
    const qint64 largestBytes = std::max(kLargestExpansion * QFileInfo(archivePath).size(), kLargestInMemoryBytes);
    const auto count = [](support::DiskUse &use, const Reader &reader) {
        const QString name = reader.name().replace('\\', '/');
        if (reader.isFolder())
            use.addFolder(name);
        else if (reader.isFile())
            use.addFile(name, reader.declaredSize().value_or(0));
    };

    // What the entries take by what they declare, each at least a block and an entry of the disk, is known before
    // anything is written; what they hold is counted while they are.
    // Files and folders are counted as they will be written, folders that no entry names too, in both passes alike.
    const auto tooMany = [](qint64 entries) {
        return QStringLiteral("The archive is refused: it holds %1 files and folders, and charts are accepted in at "
                              "most %2.")
            .arg(entries)
            .arg(kLargestEntries);
    };
    support::DiskUse declared;
    for (Reader reader(archivePath); reader.nextEntry();) {
        if (stop.stop_requested())
            return stopped;
        count(declared, reader);
        if (declared.total().bytes > largestBytes)
            return tooLarge;
    }
    if (declared.total().entries > kLargestEntries)
        return tooMany(declared.total().entries);
    if (declared.total().bytes > room.bytes || declared.total().entries > room.entries)
        return noSpace(declared.total(), room);

    qint64 writtenBytes = 0;
    support::DiskUse unpacked;
    // Beyond what the entries declared when the archive has changed since, or they declared too little.
    const auto needed = [&] {
        return support::DiskRoom{std::max(declared.total().bytes, writtenBytes),
                                 std::max(declared.total().entries, unpacked.total().entries)};
    };
    Reader reader(archivePath);
    while (reader.next()) {
        if (stop.stop_requested())
            return stopped;
        const QString name = reader.name().replace('\\', '/');
        if (!staysInside(name))
            return QStringLiteral("The archive is refused: its entry \"%1\" leads out of it.").arg(name);
        // The archive may have changed since it was measured.
        count(unpacked, reader);
        if (unpacked.total().entries > room.entries)
            return noSpace(needed(), room);
        if (unpacked.total().entries > kLargestEntries)
            return tooMany(unpacked.total().entries);

        const QString path = folder + '/' + name;
        QDir().mkpath(QFileInfo(path).path());
        const std::optional<qint64> declaredBytes = reader.declaredSize();
        const qint64 spaceBytes = room.bytes - writtenBytes;
        const qint64 allowedBytes = std::min(
            {declaredBytes.value_or(std::numeric_limits<qint64>::max()), spaceBytes, largestBytes - writtenBytes});
        qint64 budgetBytes = allowedBytes;
        const auto written =
            support::writeFile(path, [&](QFileDevice &file) { return reader.copyTo(file, budgetBytes); });
        writtenBytes += allowedBytes - budgetBytes;
        if (budgetBytes < 0 && allowedBytes == spaceBytes)
            return noSpace(needed(), room);
        if (budgetBytes < 0 && declaredBytes && allowedBytes == *declaredBytes)
            return QStringLiteral("The archive is refused: its entry \"%1\" holds more than it declares.").arg(name);
        if (budgetBytes < 0)
            return tooLarge;
        if (!written && reader.error().isEmpty() && isFull(support::roomOn(folder)))
            return noSpace({}, {});
        if (!written)
            return QStringLiteral("%1 cannot be unpacked: %2")
                .arg(name, reader.error().isEmpty() ? written.error.section(": ", -1) : reader.error());
    }
    return reader.failed() ? QStringLiteral("The archive cannot be read: %1").arg(reader.error()) : QString();
}

std::optional<QByteArray> firstMember(const QByteArray &archive)
{
    Reader reader(archive);
    return reader.next() ? reader.content() : std::nullopt;
}

std::optional<QByteArray> readFileOrMember(const QString &path)
{
    if (const QFileInfo file(path); file.isFile())
        return file.size() <= kLargestInMemoryBytes ? support::readFile(path) : std::nullopt;

    for (int end = path.lastIndexOf('/'); end > 0; end = path.lastIndexOf('/', end - 1)) {
        if (!QFileInfo(path.left(end)).isFile())
            continue;
        for (Reader reader(path.left(end)); reader.next();) {
            if (reader.name() == path.mid(end + 1))
                return reader.content();
        }
    }
    return {};
}

} // namespace host::archives
