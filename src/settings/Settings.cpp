/*
 * Builds the eight stores over one directory, loads them, and tells the operator what could not be
 * read, made or kept. Named configurations are directories under the current user's folder, copied
 * to and from the current one. Whatever copies or replaces the stores' files first waits for their
 * pending saves, and a replacement is followed by a load, so that memory and files agree. The
 * storeOf() overloads at the end lead from a key's type to its store.
 */
#include "settings/Settings.h"

#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/support/FileNames.h"
#include "platform/support/Removal.h"
#include "platform/support/StoredFile.h"
#include "platform/support/SystemPaths.h"
#include "settings/ConfigDirectory.h"
#include "settings/SettingsLogger.h"

#include <QDir>
#include <QTemporaryDir>

namespace qorvanta::ecs::settings {

namespace {

constexpr int kRestoredMessageSeconds = 60;
// Separate keys, so that each of the two standing messages can come and go without the other.
const QString kUnsavedMessageKey = QStringLiteral("SettingsUnread");
const QString kUncreatedMessageKey = QStringLiteral("SettingsUncreated");

/// A set's name becomes a directory that is removed with all it holds, so it must not lead anywhere else.
bool isPlainName(const QString &name)
{
    return support::isPlainFileName(name);
}

template <typename Store>
Store *fromFacade(Store *(Settings::*getter)() const)
{
    // Null while the application has no settings, which the callers of storeOf() have to check
    // for. Once there is a facade, its getters give a store.
    const Settings *facade = app().GetSettings();
    return facade ? (facade->*getter)() : nullptr;
}

} // namespace

Settings::Settings(const application_settings::ApplicationPaths &paths, QObject *parent)
    : QObject(parent), m_paths(paths)
{
    // The order matters: the paths are filled in before the directories are made from them, and
    // both before the stores are given the current configuration's path.
    fillDirectories();
    makeDirectories();

    const QString &dir = m_directories.currentConfig;
    m_ecs = new EcsSettings(dir, this);
    m_chart = new ChartSettings(dir, QString::fromStdString(m_paths.sharedData), this);
    m_vessel = new VesselSettings(dir, this);
    m_groundingCheck = new GroundingCheckSettings(dir, this);
    m_targets = new TargetsSettings(dir, this);
    m_echo = new EchoSettings(dir, this);
    m_commonData = new CommonData(dir, this);
    m_sensor = new SensorSettings(dir, this);
    m_logger = new SettingsLogger(this);
    // A disk without room keeps files from being made at the start; they are made as soon as it has room again.
    for (const auto &[store, title] : storeTitles()) {
        // The stores exist by now, which storeTitles() needs, as it lists their pointers.
        connect(store, &SettingsStore::fileCreated, this, [this] { showUnsavedStores(); });
        // And a damaged file, which is then kept whole beside the new one.
        connect(store, &SettingsStore::damagedFileKept, this, [this, store, title] {
            // The title is captured as a copy, because the list it comes from is gone when the
            // signal arrives. The store lives as long as this object, its parent.
            showMessage(tr("Load settings error: ") + title + damagedText(*store), kRestoredMessageSeconds);
            showUnsavedStores();
        });
    }
}

void Settings::makeDirectories() const
{
    if (!QDir(m_directories.application).exists() && !QDir().mkdir(m_directories.application))
        ECS_ERROR << "failed to create app config dir";
    // mkdir() makes one level only, so each parent comes before its child: users before
    // users/Default. It also reports failure for a directory that exists, so its result says
    // nothing here.
    for (const QString &dir :
         {m_directories.users, QString(m_directories.users + "Default/"), m_directories.currentConfig})
        QDir().mkdir(dir);
}

bool Settings::hasDirectories() const
{
    // The users' folder stands for the rest; it is made after the application's folder and inside
    // it.
    return QDir(m_directories.users).exists();
}

void Settings::fillDirectories()
{
    m_directories.application = QString::fromStdString(m_paths.configuration) + "/application-ecs/";
    m_directories.currentConfig = m_directories.application + "current_config/";
    m_directories.users = m_directories.application + "users/";
}

bool Settings::loadSettings()
{
    // A store that cannot read its file runs on its defaults, so that the others still load and the program starts.
    bool loaded = true;
    // The store's load stands before the && so that it runs even after an earlier one has failed.
    // If the second of the seven fails, the other five are still loaded and the result is false.
    for (SettingsStore *store : std::initializer_list<SettingsStore *>{m_ecs, m_commonData, m_vessel, m_groundingCheck,
                                                                       m_echo, m_targets, m_sensor})
        loaded = store->loadSettings() && loaded;
    showUnsavedStores();
    return loaded;
}

std::vector<std::pair<const SettingsStore *, QString>> Settings::storeTitles() const
{
    // The order here is the order in the operator's messages. Each title begins with a line break
    // and so takes a line of its own.
    return {
        {m_ecs, tr("\n System")},       {m_chart, tr("\n Chart")},
        {m_vessel, tr("\n Vessel")},    {m_groundingCheck, tr("\n Grounding check")},
        {m_echo, tr("\n Echosounder")}, {m_targets, tr("\n Targets")},
        {m_sensor, tr("\n Sensors")},   {m_commonData, tr("\n Common data")},
    };
}

QString Settings::damagedText(const SettingsStore &store)
{
    // One arg() call fills in all three texts at once, so a percent sign in a path or an error is
    // not taken for another place to fill.
    return tr("\n %1 is damaged (%2). It is kept whole as %3, and what could still be read of it is in use; the rest "
              "is from the defaults.")
        .arg(QFileInfo(store.filePath()).fileName(), store.fileError(), QDir::toNativeSeparators(store.keptPath()));
}

void Settings::showRestoredSettings() const
{
    using Problem = SettingsStore::FileProblem;
    QString restored;
    QStringList unread;
    QStringList damaged;
    QStringList folders;
    // Sorts the stores by what happened to their files. A store with no file problem and nothing
    // restored is passed over, as is one whose file could not be created, which the standing
    // message covers.
    for (const auto &[store, title] : storeTitles()) {
        const QFileInfo file(store->filePath());
        // Asked before the file problem, so that a store still waiting to make its copy gets this
        // text and not that of an unreadable or damaged file.
        if (store->waitsToKeepDamaged())
            damaged
                << tr("\n %1: %2. It is kept as it is, and what could still be read of it is in use; the rest is from "
                      "the defaults. The copy is made, and changes are saved, as soon as it can be.")
                       .arg(file.fileName(), store->fileError());
        else if (store->fileProblem() == Problem::Unreadable)
            unread << file.fileName();
        else if (store->fileProblem() == Problem::Damaged)
            damaged << damagedText(*store);
        else if (store->getRestoredSettings().isEmpty() || store->fileProblem() == Problem::NotCreated)
            continue;
        // A store that only had settings restored, with no trouble in its file, is named by its
        // title alone.
        restored += title;
        // Only the unreadable files' text names a folder, so the same stores are picked here as
        // for that list.
        if (store->fileProblem() == Problem::Unreadable && !store->waitsToKeepDamaged())
            folders << QDir::toNativeSeparators(file.absolutePath());
    }
    // All stores keep their files in one folder, so it is named once.
    folders.removeDuplicates();
    const QString where = folders.join(", ");
    if (unread.size() == 1)
        restored += tr("\n %1 cannot be read, and is kept as it is in %2. Until it can be read, its defaults are in "
                       "use and nothing is saved to it: make it readable and start again.")
                        .arg(unread.front(), where);
    else if (!unread.isEmpty())
        restored += tr("\n %1 cannot be read, and are kept as they are in %2. Until they can be read, their defaults "
                       "are in use and nothing is saved to them: make them readable and start again.")
                        .arg(unread.join(", "), where);
    // Each of these texts begins with a line break already, so they are joined with nothing
    // between.
    restored += damaged.join(QString());
    if (!restored.isEmpty())
        showMessage(tr("Load settings error: ") + restored, kRestoredMessageSeconds);
    showUnsavedStores();
}

void Settings::showUnsavedStores() const
{
    QStringList unread;
    // Goes through all stores afresh on each call instead of keeping track, so it can be called
    // after any change in their state.
    for (const auto &[store, title] : storeTitles()) {
        if (store->fileProblem() != SettingsStore::FileProblem::Unreadable)
            continue;
        // Why, too: a link to a medium that is not mounted is mended otherwise than a file without permission.
        const QString name = QFileInfo(store->filePath()).fileName();
        // For example "sensors.json (Permission denied)", or just "sensors.json" where the store
        // gives no reason.
        unread << (store->fileError().isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, store->fileError()));
    }
    // Called with an empty list too, with false as the last argument, so that the message need not
    // stand once every file is readable.
    showPermanentMessage(kUnsavedMessageKey, tr("Settings are not saved: %1 cannot be read").arg(unread.join(", ")),
                         !unread.isEmpty());

    // Until each file is made, which it is once the disk has room.
    QStringList uncreated;
    QString folder;
    for (const auto &[store, title] : storeTitles()) {
        if (store->fileProblem() != SettingsStore::FileProblem::NotCreated)
            continue;
        uncreated << QFileInfo(store->filePath()).fileName();
        // Each pass overwrites the folder, which does no harm as the stores share one.
        folder = QDir::toNativeSeparators(QFileInfo(store->filePath()).absolutePath());
    }
    showPermanentMessage(kUncreatedMessageKey,
                         tr("%1 cannot be created in %2: the defaults are in use.").arg(uncreated.join(", "), folder),
                         !uncreated.isEmpty());
}

void Settings::finishSaves() const
{
    // The chart's store is included, unlike in loadSettings(), since its file lies among those
    // that are copied and replaced.
    for (SettingsStore *store : std::initializer_list<SettingsStore *>{m_ecs, m_chart, m_vessel, m_groundingCheck,
                                                                       m_echo, m_targets, m_sensor, m_commonData})
        store->finishSaves();
}

bool Settings::resetToDefaults()
{
    // A save still under way could otherwise write an old value after the files have been
    // replaced.
    finishSaves();
    ECS_REQUIRE(QDir(m_directories.currentConfig).exists(), "no current config", return false);
    // A file that the operator keeps elsewhere, through a link, stays there and takes the defaults.
    const QTemporaryDir nothing;
    // Replacing the contents with those of an empty temporary directory clears the current
    // configuration, subdirectories included. If no temporary directory can be made, nothing is
    // touched.
    ECS_REQUIRE(nothing.isValid() && replaceFiles(m_directories.currentConfig, nothing.path(), Subdirectories::Drop),
                "failed to remove current config", return false);
    for (const auto &[store, title] : storeTitles()) {
        if (!QFileInfo(store->filePath()).isSymLink())
            continue;
        // Writes the defaults over the linked file's contents. A failure is logged and the other
        // stores are still reset.
        if (const auto written = support::copyToStoredFile(store->defaultsPath(), store->filePath()); !written)
            ECS_ERROR << "failed to reset a linked config file: " << written.error;
    }
    // With the files gone, the stores find none to read and start from their defaults.
    return loadSettings();
}

QString Settings::getCurrentUserDir() const
{
    // The name comes from a file, perhaps one that a backup brought: it may only name a folder among the users'.
    const QString user = m_commonData->getCommonData(CommonData::CURRENT_USER).toString();
    // An empty path tells the callers that there is no user directory; they must not add a name to
    // it.
    if (!isPlainName(user))
        return {};
    // A disk without room kept them from being made at the start.
    if (!QDir(m_directories.users).exists())
        makeDirectories();
    ECS_REQUIRE(QDir(m_directories.users).exists(), "no current config", return {});
    const QString dir = m_directories.users + user + '/';
    // makeDirectories() makes only the folder "Default" among the users', so the folder of another
    // user has to be there already.
    ECS_REQUIRE(QDir(dir).exists(), "no current user directory", return {});
    return dir;
}

/// Where the current user's sets lie, whether or not it exists yet; empty without a user directory.
QString Settings::setsDir() const
{
    const QString userDir = getCurrentUserDir();
    // Adding "configs/" to an empty path would give a relative one, which leads to wherever the
    // program was started.
    return userDir.isEmpty() ? QString() : QString(userDir + "configs/");
}

/// Empty when there is no such set.
QString Settings::existingSetDir(const QString &name) const
{
    if (!isPlainName(name))
        return {};
    ECS_REQUIRE(QDir(m_directories.currentConfig).exists(), " no current config", return {});
    const QString sets = setsDir();
    // Also catches the empty path of a missing user directory, since an empty path is no
    // directory.
    ECS_REQUIRE(QFileInfo(sets).isDir(), " no current user configs directory", return {});
    ECS_REQUIRE(QFileInfo(sets + name).isDir(), " no selected config directory", return {});
    // Has no separator at the end, unlike the other directory paths here.
    return sets + name;
}

QStringList Settings::getCurrentUserConfigsList() const
{
    const QString sets = setsDir();
    // Without a directory the list is empty, and isConfigExists() then answers false for every
    // name.
    ECS_REQUIRE(QFileInfo(sets).isDir(), " no current user configs directory", return {});
    return QDir(sets).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

bool Settings::isConfigExists(const QString &name) const
{
    return getCurrentUserConfigsList().contains(name);
}

bool Settings::saveSettings(const QString &name)
{
    if (!isPlainName(name))
        return false;
    const QString sets = setsDir();
    if (sets.isEmpty())
        return false;
    // The result is not looked at, because mkdir() fails as well when the directory is there from
    // an earlier save.
    QDir().mkdir(sets);
    // Lets the last changes reach the files before they are copied; otherwise the set could hold
    // older values than the screen shows.
    finishSaves();
    return replaceFiles(sets + name, m_directories.currentConfig, Subdirectories::Drop);
}

bool Settings::loadSettings(const QString &name)
{
    // The subdirectories hold the operator's chart presets, which are part of no set.
    const QString set = existingSetDir(name);
    if (set.isEmpty())
        return false;
    finishSaves();
    // The stores are loaded again only when the files have been replaced; after a failure they go
    // on with the values they have.
    return replaceFiles(m_directories.currentConfig, set, Subdirectories::Keep) && loadSettings();
}

bool Settings::deleteSettings(const QString &name)
{
    const QString set = existingSetDir(name);
    // The empty path of a refused or missing set must not reach removeTree(), which deletes a
    // whole directory.
    return !set.isEmpty() && support::removeTree(set);
}

bool Settings::deleteDefaultAppConfig()
{
    // False also when there was no such file to delete.
    if (!QFile::remove(QString::fromStdString(m_paths.sharedData) + "/configs/default.config"))
        return false;
    ECS_INFO << "Deleted default app config file";
    return true;
}

bool Settings::deleteGraphicConfig()
{
    if (!QFile::remove(support::systemPath(kGraphicFilePath)))
        return false;
    ECS_INFO << "Deleted graphic config file";
    return true;
}

void Settings::onSettingsChanged()
{
    // Differs from the planned logging below only in the type of record, which tells the two apart
    // in the logbook.
    m_logger->writeRecord(LogRecordSettingsChanged());
}

void Settings::onPlannedSettingsLogging()
{
    m_logger->writeRecord(LogRecordSettingsActual());
}

EcsSettings *storeOf(EcsSettings::Key)
{
    // The key's value is not used, only its type, which picks the overload. That is why store()
    // and watch() can pass a default key.
    return fromFacade(&Settings::ecsSettings);
}

ChartSettings *storeOf(ChartSettings::Key)
{
    return fromFacade(&Settings::chartSettings);
}

VesselSettings *storeOf(VesselSettings::Key)
{
    return fromFacade(&Settings::vesselSettings);
}

GroundingCheckSettings *storeOf(GroundingCheckSettings::Key)
{
    return fromFacade(&Settings::groundingCheckSettings);
}

TargetsSettings *storeOf(TargetsSettings::Key)
{
    return fromFacade(&Settings::targetsSettings);
}

EchoSettings *storeOf(EchoSettings::Key)
{
    return fromFacade(&Settings::echoSettings);
}

CommonData *storeOf(CommonData::Key)
{
    return fromFacade(&Settings::commonData);
}

SensorSettings *storeOf(SensorSettings::Key)
{
    // The templates in Settings.h reach a store through these functions alone, so a further store
    // needs an overload of its own, declared there and defined here.
    return fromFacade(&Settings::sensorSettings);
}

} // namespace qorvanta::ecs::settings
