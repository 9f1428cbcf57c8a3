#include "host/framework/Home.h"

#include "host/framework/Options.h"
#include "platform/support/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

namespace host {
namespace {

constexpr const char *kSettingsFile = "host.json";

StartError unwritable(const QString &folder)
{
    return StartError(QStringLiteral("cannot write to the home folder %1").arg(folder));
}

} // namespace

Home::Home(const QString &root) : m_root(root), m_lock(root + "/lock")
{
    lock();
    // What a killed host has left.
    QDir(m_root + "/tmp").removeRecursively();
    support::removeUnfinishedWrites(m_root);
    m_paths = {
        .userData = makeFolder("user"),
        .cache = makeFolder("cache"),
        .temporary = makeFolder("tmp"),
        .passwords = makeFolder("passwords"),
        .configuration = makeFolder("config"),
        .sharedData = makeFolder("shared"),
        .data = makeFolder("data"),
        .runtime = makeFolder("run"),
    };
    makeFolder("sysroot/opt/qorvanta/ordane/var");
    loadSettings();
    installPresets();
}

/// The standard chart presets name the engine's display groups, so they always follow the program's own.
void Home::installPresets() const
{
    const QDir installed(QString::fromStdString(makeFolder("shared/presets")));
    for (const QFileInfo &preset : QDir(shipped("presets")).entryInfoList(QDir::Files)) {
        const QString target = installed.filePath(preset.fileName());
        if (support::readFile(target) == support::readFile(preset.filePath()))
            continue;
        if (const auto copied = support::copyFile(preset.filePath(), target); !copied)
            throw StartError(copied.error);
    }
}

QString Home::shipped(const QString &relativePath)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/halcyra/" + relativePath);
}

std::string Home::makeFolder(const QString &name) const
{
    const QString folder = m_root + '/' + name;
    if (!QDir().mkpath(folder))
        throw unwritable(folder);
    return folder.toStdString();
}

void Home::lock()
{
    if (!QDir().mkpath(m_root))
        throw unwritable(m_root);
    m_lock.setStaleLockTime(0); // stale only when its process is gone, however long a voyage lasts
    if (m_lock.tryLock())
        return;
    // A lock that its host left behind cannot be removed from a home that cannot be written.
    if (m_lock.error() == QLockFile::LockFailedError && QFileInfo(m_root).isWritable())
        throw StartError(QStringLiteral("another host is already using %1").arg(m_root));
    throw unwritable(m_root);
}

void Home::loadSettings()
{
    const QByteArray defaults = support::readFile(shipped(kSettingsFile)).value_or("{}");
    const QString path = configurationDir() + '/' + kSettingsFile;
    if (!QFile::exists(path) && !support::writeFile(path, defaults, support::FileAccess::OwnerOnly))
        throw unwritable(configurationDir());

    const QJsonDocument own = QJsonDocument::fromJson(support::readFile(path).value_or(QByteArray()));
    if (!own.isObject())
        throw StartError(QStringLiteral("%1 does not hold a JSON object").arg(path));

    QVariantMap merged = QJsonDocument::fromJson(defaults).object().toVariantMap();
    merged.insert(own.object().toVariantMap());
    m_settings = QJsonObject::fromVariantMap(merged);
}

} // namespace host
