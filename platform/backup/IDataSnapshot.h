#pragma once

#include "platform/framework/IApplicationSettings.h"

#include <QString>

#include <vector>

/// Lets a backup include what the host keeps in its own databases.
class IDataSnapshot : public ISharedInterface
{
public:
    /// Fills an empty folder with a consistent copy of the charts, routes and markers. Blocks; any thread.
    virtual bool takeSnapshot(const QString &folder) = 0;
};

/// The layout that the module gives a backup, and in which the host finds one that is to be restored.
namespace qorvanta::backup {

/// A folder of the home, and its name in a backup.
struct Folder {
    QString name;
    QString path;
};

inline const QString kSnapshotName = QStringLiteral("data");

/// The folders that are backed up as they lie.
inline std::vector<Folder> plainFolders(const application_settings::ApplicationPaths &paths)
{
    const QString configuration = QString::fromStdString(paths.configuration);
    return {
        {"config/application-ecs", configuration + "/application-ecs"},
        {"config/sensor_manager", configuration + "/sensor_manager"},
        {"user/UserCharts", QString::fromStdString(paths.userData) + "/UserCharts"},
    };
}

/// A checked and unpacked backup in this folder replaces the present data when the host next starts.
inline QString stagingFolder(const application_settings::ApplicationPaths &paths)
{
    return QString::fromStdString(paths.data) + "/restore";
}

} // namespace qorvanta::backup
