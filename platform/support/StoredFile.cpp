#include "platform/support/StoredFile.h"

#include <QFile>
#include <QJsonDocument>

#include <filesystem>

namespace support {

StoredFile StoredFile::read(const QString &path, qint64 largestBytes)
{
    std::error_code error;
    const std::filesystem::path native = QFile::encodeName(path).toStdString();
    const auto status = std::filesystem::status(native, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        // A link to what is not there now, such as a file on a medium not mounted yet, is no absent file.
        if (std::error_code linkError; std::filesystem::is_symlink(std::filesystem::symlink_status(native, linkError)))
            return {.error = QStringLiteral("it links to a file that is not there")};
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

} // namespace support
