#include "host/engine/senc/Archives.h"

#include "platform/support/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QStorageInfo>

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
/// Chart files compress to about a third, and the texts, pictures and documents beside them rarely to less than a
/// tenth. An archive that would unpack to far more than that is made to fill the disk. No single entry is bounded: an
/// exchange set may carry pictures and documents larger than any chart file.
constexpr qint64 kLargestExpansion = 50;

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
        while (!failed() && m_status != ARCHIVE_EOF) {
            m_status = archive_read_next_header(m_archive.get(), &m_entry);
            if (!failed() && m_status != ARCHIVE_EOF && archive_entry_filetype(m_entry) == AE_IFREG)
                return true;
        }
        return false;
    }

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

} // namespace

bool staysInside(const QString &path)
{
    const QStringList steps = QString(path).replace('\\', '/').split('/');
    return !steps.front().isEmpty() && !steps.contains("..");
}

QString unpack(const QString &archivePath, const QString &folder)
{
    const QString noSpace = QStringLiteral("There is not enough free space to unpack the archive.");
    const QString tooLarge = QStringLiteral("The archive is refused: it would unpack to far more than charts take.");
    const qint64 freeBytes = QStorageInfo(folder).bytesAvailable() - kReservedDiskBytes;
    const qint64 largestBytes = std::max(kLargestExpansion * QFileInfo(archivePath).size(), kLargestInMemoryBytes);

    // What the entries declare is known before anything is written; what they hold is counted while they are.
    qint64 declaredBytes = 0;
    for (Reader reader(archivePath); reader.next();) {
        declaredBytes += reader.declaredSize().value_or(0);
        if (declaredBytes > largestBytes)
            return tooLarge;
    }
    if (declaredBytes > freeBytes)
        return noSpace;

    qint64 writtenBytes = 0;
    Reader reader(archivePath);
    while (reader.next()) {
        const QString name = reader.name().replace('\\', '/');
        if (!staysInside(name))
            return QStringLiteral("The archive is refused: its entry \"%1\" leads out of it.").arg(name);

        const QString path = folder + '/' + name;
        QDir().mkpath(QFileInfo(path).path());
        const std::optional<qint64> declared = reader.declaredSize();
        const qint64 spaceBytes = freeBytes - writtenBytes;
        const qint64 allowedBytes =
            std::min({declared.value_or(std::numeric_limits<qint64>::max()), spaceBytes, largestBytes - writtenBytes});
        qint64 budgetBytes = allowedBytes;
        const auto written =
            support::writeFile(path, [&](QFileDevice &file) { return reader.copyTo(file, budgetBytes); });
        writtenBytes += allowedBytes - budgetBytes;
        if (budgetBytes < 0 && allowedBytes == spaceBytes)
            return noSpace;
        if (budgetBytes < 0 && declared && allowedBytes == *declared)
            return QStringLiteral("The archive is refused: its entry \"%1\" holds more than it declares.").arg(name);
        if (budgetBytes < 0)
            return tooLarge;
        if (!written)
            return QStringLiteral("%1 cannot be unpacked: %2")
                .arg(name, reader.error().isEmpty() ? written.error : reader.error());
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
