#include "host/framework/ModuleSettings.h"

#include "host/framework/Home.h"
#include "host/framework/Logger.h"
#include "platform/support/StoredFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace host {

namespace {

QJsonObject moduleDefaults(const QString &fileName)
{
    for (const char *folder : {":/Brix/defaults_settings/", ":/common/defaults_settings/"}) {
        if (const auto json = support::readFile(folder + fileName))
            return QJsonDocument::fromJson(*json).object();
    }
    return {};
}

} // namespace

void seedModuleSettings(const Home &home, const QString &fileName, const QJsonObject &values)
{
    const QDir folder(home.configurationDir() + "/application-ecs/current_config");
    const QString path = folder.filePath(fileName);
    // A link, even to nothing, is the operator's: it is never replaced.
    if (QFile::exists(path) || QFileInfo(path).isSymLink())
        return;

    QJsonObject settings = moduleDefaults(fileName);
    for (const QString &key : values.keys())
        settings[key] = values[key];
    folder.mkpath(".");
    if (const auto written = support::writeStoredFile(path, QJsonDocument(settings).toJson()); !written)
        HOST_LOG(Error) << path << " was not written: " << written.error;
}

} // namespace host
