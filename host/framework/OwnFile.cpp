#include "host/framework/OwnFile.h"

#include "host/framework/Logger.h"

#include <QFile>

#include <filesystem>

namespace host {
namespace {

StoreWrites report(DataStore store, const QString &path, const QString &text)
{
    HOST_LOG(Error) << text;
    return {.store = store, .error = text.toStdString(), .source = path.toStdString(), .isStandalone = true};
}

} // namespace

OwnFile OwnFile::read(const QString &path)
{
    // Absent only when the system says so: a folder that may not be searched hides a file that may well be there, and
    // a file taken for absent would be written over.
    std::error_code error;
    const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return {};
    if (error)
        return {{}, QString::fromStdString(error.message())};
    if (status.type() == std::filesystem::file_type::directory)
        return {{}, QStringLiteral("a folder is in its place")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return {{}, file.errorString()};
    return {std::move(content), {}};
}

StoreWrites unreadableReport(DataStore store, const QString &path, const QString &error, const QString &consequence)
{
    return report(store, path,
                  QStringLiteral("%1 cannot be read (%2). It is kept as it is; %3.").arg(path, error, consequence));
}

StoreWrites damagedReport(DataStore store, const QString &path, const QString &problem, const QString &consequence)
{
    return report(store, path,
                  QStringLiteral("%1 is damaged: %2. It is kept as it is; %3.").arg(path, problem, consequence));
}

} // namespace host
