#include "platform/support/StoredFile.h"

#include "platform/support/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

#include <filesystem>
#include <optional>

namespace support {
namespace {

const QString kDamagedInfix = QStringLiteral(".damaged-");
const QString kDamagedStampFormat = QStringLiteral("yyyyMMdd-hhmmss");

/// The path to write in place of `path`: the path itself, or the plain file that a link there names in the end.
std::optional<QString> writablePathOf(const QString &path, QString &error)
{
    std::error_code failure;
    const std::filesystem::path native = QFile::encodeName(path).toStdString();
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(native, failure)))
        return path;
    const std::filesystem::path target = std::filesystem::canonical(native, failure);
    if (failure) {
        error = QStringLiteral("%1: it links to a file that is not there, and nothing is saved to it").arg(path);
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(target, failure)) {
        error = QStringLiteral("%1: it links to what is no plain file, and nothing is saved to it").arg(path);
        return std::nullopt;
    }
    return QFile::decodeName(target.c_str());
}

/// A copy of `content` that keepDamaged has kept beside `path` before; empty where there is none.
QString keptCopyOf(const QString &path, const QByteArray &content)
{
    const QFileInfo file(path);
    const QString prefix = file.fileName() + kDamagedInfix;
    for (const QFileInfo &kept : QDir(file.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (kept.fileName().startsWith(prefix) && isKeptDamaged(kept.fileName()) && kept.size() == content.size() &&
            readFile(kept.filePath()) == content)
            return kept.filePath();
    }
    return {};
}

} // namespace

bool liesBehindALinkToNothing(const QString &path)
{
    std::error_code error;
    // Up to the first folder that is there: those above it are there too.
    for (std::filesystem::path folder = std::filesystem::path(QFile::encodeName(path).toStdString()).parent_path();
         !folder.empty() && folder != folder.parent_path(); folder = folder.parent_path()) {
        const auto status = std::filesystem::symlink_status(folder, error);
        if (status.type() == std::filesystem::file_type::not_found)
            continue;
        return std::filesystem::is_symlink(status) &&
               std::filesystem::status(folder, error).type() == std::filesystem::file_type::not_found;
    }
    return false;
}

StoredFile StoredFile::read(const QString &path, qint64 largestBytes)
{
    std::error_code error;
    const std::filesystem::path native = QFile::encodeName(path).toStdString();
    const auto status = std::filesystem::status(native, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        // A link to what is not there now, such as a file on a medium not mounted yet, is no absent file.
        if (std::error_code linkError; std::filesystem::is_symlink(std::filesystem::symlink_status(native, linkError)))
            return {.error = QStringLiteral("it links to a file that is not there")};
        if (liesBehindALinkToNothing(path))
            return {.error = QStringLiteral("it lies in a folder that links to one that is not there")};
        return {.isAbsent = true};
    }
    if (error)
        return {.error = QString::fromStdString(error.message())};
    if (status.type() == std::filesystem::file_type::directory)
        return {.error = QStringLiteral("a folder is in its place")};
    // A pipe would keep the reader waiting for ever, and a device may never end.
    if (status.type() != std::filesystem::file_type::regular)
        return {.error = QStringLiteral("it is no plain file")};
    const QString tooLarge = QStringLiteral("it is larger than %1 MB").arg(double(largestBytes) / (1 << 20));
    if (const auto bytes = std::filesystem::file_size(native, error); !error && bytes > std::uintmax_t(largestBytes))
        return {.error = tooLarge};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {.error = file.errorString()};
    // One past the bound, for a file that grows meanwhile.
    QByteArray content = file.read(largestBytes + 1);
    if (file.error() != QFile::NoError)
        return {.error = file.errorString()};
    if (content.size() > largestBytes)
        return {.error = tooLarge};
    return {.content = std::move(content)};
}

StoredFile StoredFile::readJson(const QString &path, qint64 largestBytes)
{
    StoredFile file = read(path, largestBytes);
    // Only up to the first zero byte: a power cut may have left some after the text.
    const QByteArray text = QByteArray(file.content.constData()).trimmed();
    if (text.isEmpty())
        return file;
    QJsonParseError error;
    if (QJsonDocument::fromJson(text, &error).isNull()) {
        file.error = QStringLiteral("it is damaged: %1 at byte %2").arg(error.errorString()).arg(error.offset);
        file.isDamaged = true;
    }
    return file;
}

WriteResult writeStoredFile(const QString &path, const QByteArray &content, FileAccess access)
{
    return writeStoredFile(
        path, [&content](QFileDevice &file) { return file.write(content) == content.size(); }, access);
}

WriteResult writeStoredFile(const QString &path, const std::function<bool(QFileDevice &)> &write, FileAccess access)
{
    QString error;
    const std::optional<QString> target = writablePathOf(path, error);
    return target ? writeFile(*target, write, access) : WriteResult{error};
}

WriteResult copyToStoredFile(const QString &from, const QString &to)
{
    QString error;
    const std::optional<QString> target = writablePathOf(to, error);
    return target ? copyFile(from, *target) : WriteResult{error};
}

WriteResult prepareStoredFile(const QString &path, const QByteArray &content, PendingFile &pending)
{
    QString error;
    const std::optional<QString> target = writablePathOf(path, error);
    return target
               ? pending.write(*target, [&content](QFileDevice &file) { return file.write(content) == content.size(); })
               : WriteResult{error};
}

QString keepDamaged(const QString &path, const QByteArray &content, QString &error)
{
    QString ignored;
    const QString beside = writablePathOf(path, ignored).value_or(path);
    // The same damage, seen again at the next start or at each try while the new file waits for room, is kept once:
    // a copy each time would fill the disk.
    if (const QString earlier = keptCopyOf(beside, content); !earlier.isEmpty())
        return earlier;
    const QString stem = beside + kDamagedInfix + Clock::nowUtc().toString(kDamagedStampFormat);
    // Two in one second are kept apart, and one kept before is never written over.
    QString kept = stem;
    for (int number = 2; QFileInfo(kept).exists() || QFileInfo(kept).isSymLink(); ++number)
        kept = QStringLiteral("%1-%2").arg(stem).arg(number);
    if (const WriteResult written = writeFile(kept, content); !written) {
        error = written.error;
        return {};
    }
    return kept;
}

bool isKeptDamaged(const QString &fileName)
{
    static const QRegularExpression kKept(QRegularExpression::escape(kDamagedInfix) + "\\d{8}-\\d{6}(-\\d+)?$");
    return kKept.match(QFileInfo(fileName).fileName()).hasMatch();
}

} // namespace support
