#pragma once

#include "platform/framework/IApplicationSettings.h"
#include "platform/framework/StoreWrites.h"

#include <QJsonObject>
#include <QLockFile>
#include <QString>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace host {

/// The folder that holds all state, locked against a second host. Its paths and settings are immutable once it is
/// opened; any thread.
class Home : public qorvanta::application_settings::IApplicationSettings
{
public:
    /// Creates what is missing. Throws StartError when the home cannot be made or written at all, or another host
    /// uses it. A home without room left starts all the same, and what it could not write waits for `retry`.
    explicit Home(const QString &root);

    const qorvanta::application_settings::ApplicationPaths &getPaths() const override { return m_paths; }

    QString root() const { return m_root; }
    QString configurationDir() const { return QString::fromStdString(m_paths.configuration); }
    QString sharedDataDir() const { return QString::fromStdString(m_paths.sharedData); }
    /// Where the host's services keep their databases and charts.
    QString dataDir() const { return QString::fromStdString(m_paths.data); }
    QString temporaryDir() const { return QString::fromStdString(m_paths.temporary); }
    QString sysrootDir() const { return m_root + "/sysroot"; }

    /// A value of host.json in the configuration folder.
    QJsonValue setting(const QString &key) const { return m_settings.value(key); }

    /// A file or folder that is shipped with the program.
    static QString shipped(const QString &relativePath);

    /// What the operator is to be told of the home: files kept as they are, and writes that failed. Taken once.
    std::vector<StoreWrites> takeReports();
    /// Whether writes wait for room, to be tried again with `retry`.
    bool isWaiting() const { return !m_waiting.empty(); }
    /// Writes what waits; reports what has now been written, or fails otherwise. GUI thread.
    std::vector<StoreWrites> retry();

private:
    std::string makeFolder(const QString &name);
    /// Tells the operator, once, that the home has no room, and makes what it lacks and locks it once it has.
    void waitForRoom(const QString &lack);
    void lock();
    void loadSettings();
    /// Why a preset could not be written; empty once they all are.
    QString installPresets();
    /// Notes that a write failed and waits for room, or that it has succeeded.
    void noteWrite(const QString &source, const QString &error);

    /// Held on the home folder itself by the one host that uses it. Unlike the lock file it takes no room, and it
    /// goes with its process.
    struct FolderLock {
        int descriptor = -1;
        ~FolderLock();
    };

    QString m_root;
    FolderLock m_folderLock;
    QLockFile m_lock;
    std::vector<StoreWrites> m_reports;
    /// The installed presets that are kept as they are, told once.
    std::set<QString> m_keptPresets;
    /// Those that could not be made for want of room.
    QStringList m_missingFolders;
    /// By source: what waits for room.
    std::map<QString, std::function<bool()>> m_waiting;
    qorvanta::application_settings::ApplicationPaths m_paths;
    QJsonObject m_settings;
};

} // namespace host
