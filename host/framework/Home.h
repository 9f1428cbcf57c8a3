#pragma once

#include "platform/framework/IApplicationSettings.h"

#include <QJsonObject>
#include <QLockFile>
#include <QString>

namespace host {

/// The folder that holds all state, locked against a second host. Immutable once opened; any thread.
class Home : public qorvanta::application_settings::IApplicationSettings
{
public:
    /// Creates what is missing. Throws StartError.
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

private:
    std::string makeFolder(const QString &name) const;
    void lock();
    void loadSettings();
    void installPresets() const;

    QString m_root;
    QLockFile m_lock;
    qorvanta::application_settings::ApplicationPaths m_paths;
    QJsonObject m_settings;
};

} // namespace host
