#pragma once

#include "platform/support/BackgroundJobs.h"

#include <QMetaEnum>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <span>

namespace support {
struct WriteResult;
}

namespace qorvanta::ecs::settings {

/// One JSON file of settings, held in memory. The keys are the enumerator names of the subclass's id enum; those that
/// the file lacks come from a defaults file in the resources. Values may be read from any thread; they are loaded and
/// changed on the GUI thread, and no lock is held while a change is signalled.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    /// Reads the file, creating it if need be. The first load signals every key, a later one those that changed.
    /// False when the file could be neither read nor created: the store then holds the defaults.
    virtual bool loadSettings();
    /// Writes what the file is to hold: every value, but for a temporary one the value it replaced. Nothing while the
    /// file is one that the last load could not read, since it may hold what the operator set. The file is written on a
    /// queue of the store's own, in order, so that the caller never waits for the disk; a save that has not begun yet
    /// when the store is saved again writes the newer values instead.
    void saveSettings();
    /// Waits until every save so far has been written, as before the file is read, copied or replaced.
    void finishSaves();
    /// Changes a value for the time being, as a mode that the operator switches off again does. The file keeps the
    /// value from before until the key is changed and saved, or the store is loaded again.
    void setTemporarily(int id, const QVariant &value);

    bool readThisSettingFromDefault(const QString &key, QVariant &value) const;
    /// The keys that any load so far had to take from the defaults.
    QStringList getRestoredSettings() const;
    bool setConfigDirPath(const QString &dir);

    /// Why the last load had to run on the defaults.
    enum class FileProblem {
        None,
        Unreadable, ///< it is there, or may be, but could not be read: it is kept as it is
        NotCreated, ///< it was not there and could not be made from the defaults
        Damaged,    ///< it was cut short or damaged: it is kept whole at keptPath, and what it still held is in use
    };
    FileProblem fileProblem() const { return m_fileProblem; }
    /// Why a file that is there could not be read, or what is wrong with a damaged one; empty otherwise.
    QString fileError() const { return m_fileError; }
    /// Where a damaged file was kept; empty otherwise.
    QString keptPath() const { return m_keptPath; }
    /// Whether the file is Unreadable only as no copy of its damage could be kept yet; it is kept meanwhile, and what
    /// it still held is in use.
    bool waitsToKeepDamaged() const { return !m_pendingCopy.isEmpty(); }
    QString filePath() const { return m_filePath; }
    QString defaultsPath() const { return m_description.defaultsPath; }

    /// A store's own wording of its log lines.
    struct LogTexts {
        const char *notFound;
        const char *created;
        const char *cannotCreate;
        const char *cannotOpenToLoad;
        const char *cannotOpenDefaults;
        const char *saved; ///< null for no line
        const char *saveFailed;
        const char *cannotOpenToSave;
        const char *currentPath;
    };

    /// What one key may hold. A value of another type, or a number outside the range, is no value of the key: a change
    /// to it is refused. A load keeps a value of another type that reads as one of the key's without doubt (a whole
    /// number in a text, a number in a text, "true" or "false"), converted, and takes the default in place of the
    /// rest, as for a damaged file.
    struct Rule {
        enum class Type {
            Any,
            Flag,         ///< true or false, or 0 or 1
            Number,       ///< finite, in [min, max]; whole where asked
            NumberOrText, ///< a number, or a text that reads as one, in [min, max]
            Text,         ///< at most max characters
            Name,         ///< a text of at most max characters that names one entry of a folder
            Identifier,   ///< a text, or a whole number
            List,
            Map, ///< also an empty list, which is how JSON files here write an empty map
        };
        int id;
        Type type;
        double min = -std::numeric_limits<double>::max();
        double max = std::numeric_limits<double>::max();
        bool whole = false;

        bool admits(const QVariant &value) const;
        /// The value as the key holds it, converted where it reads as one of the key's; nothing where it does not.
        std::optional<QVariant> read(const QVariant &value) const;
    };

    struct Description {
        const char *fileName;
        const char *defaultsPath;
        LogTexts texts;
        std::span<const Rule> rules;  ///< one per key, in the order of the ids
        bool readInserts = true;      ///< reading an absent key enters it, so that the file then holds it as null
        bool savesBeforeLoad = true;  ///< false protects the file of a store that is written to before it is loaded
        bool reportsCreation = false; ///< creating the file is logged as information, with both paths
    };

signals:
    /// The file that could not be made at the start has been made.
    void fileCreated();
    /// The damaged file that could not be kept at the load, for want of room, has been kept: it is Damaged now.
    void damagedFileKept();

protected:
    SettingsStore(const Description &description, QMetaEnum keys, const QString &configDir, QObject *parent);

    QVariant read(int id) const;
    /// Stores the value and returns it as stored. A value that the key's rule refuses is not stored: the one held is
    /// returned instead.
    QVariant write(int id, const QVariant &value);
    /// Stores, signals, and then saves if asked to.
    void change(int id, const QVariant &value, bool save);
    /// A saved change makes a temporary value the lasting one.
    void makeLasting(int id);

    /// Emits the subclass's change signal.
    virtual void announce(int id, const QVariant &value);
    /// Whether a load passes over this key when the file lacks it.
    virtual bool isOptional(int id) const;

private:
    bool createFromDefaults();
    /// Keeps a file that is cut short or damaged whole beside it. Where no copy can be made, it stays as it is, never
    /// written over, until a copy can be made.
    void keepDamaged(const QByteArray &content, const QString &damage);
    /// Tries again to keep the damaged file whose copy could not be made, and saves once it is kept.
    void copyDamagedAgain();
    /// Takes back what said that a damaged file's copy could not be made, as it is made or no longer to be.
    void endPendingCopy();
    /// `makesFolder`: the store's folder is made first where it is missing, as a disk without room may have kept it
    /// from being made at the start.
    void save(bool makesFolder);
    /// After a write: tells the operator of a failure, or that it has passed.
    void reportSave(const QString &path, const support::WriteResult &written);
    void take(int id, const QVariant &value);
    void restore(int id);
    /// Logs a refusal.
    bool admits(int id, const QVariant &value) const;
    /// A value from the file as the key is to hold it; nothing, logged, when it is no value of the key.
    std::optional<QVariant> readMember(int id, const QVariant &value) const;
    QString keyName(int id) const;

    const Description m_description;
    const QMetaEnum m_keys;
    QString m_filePath;
    QStringList m_restoredKeys;
    FileProblem m_fileProblem = FileProblem::None;
    QString m_fileError;
    QString m_keptPath;
    /// What names a damaged file's copy that waits for room; empty when none waits.
    QString m_pendingCopy;
    /// What the damaged file held, and what was wrong with it, while its copy waits.
    QByteArray m_pendingContent;
    QString m_pendingDamage;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_savePending = false;

    mutable std::mutex m_mutex; ///< guards m_values and m_replaced
    mutable QVariantMap m_values;
    /// For each temporary value, the one that the file is to keep; none where the key was absent.
    std::map<QString, std::optional<QVariant>> m_replaced;
    /// What the save that waits on the queue is to write, until it begins; null when none waits.
    struct PendingSave;
    std::shared_ptr<PendingSave> m_pendingSave;
    /// The file's writes, one after another.
    support::SerialJobs m_writes;
};

// The shorthand of the stores' tables of rules.
namespace rules {

using Rule = SettingsStore::Rule;
using Type = Rule::Type;

constexpr Rule flag(int id)
{
    return {id, Type::Flag};
}
constexpr Rule number(int id, double min, double max)
{
    return {id, Type::Number, min, max};
}
/// One of the codes min to max.
constexpr Rule code(int id, int min, int max)
{
    return {id, Type::Number, double(min), double(max), true};
}
constexpr Rule code(int id, int max)
{
    return code(id, 0, max);
}
/// A code whose readers take any that they do not know for a default of their own.
constexpr Rule openCode(int id)
{
    return code(id, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}
constexpr Rule text(int id, int maxLength = 256)
{
    return {id, Type::Text, 0, double(maxLength)};
}
/// A text that becomes a part of a path, and so must not lead out of its folder.
constexpr Rule name(int id, int maxLength)
{
    return {id, Type::Name, 0, double(maxLength)};
}
constexpr Rule list(int id)
{
    return {id, Type::List};
}
constexpr Rule map(int id)
{
    return {id, Type::Map};
}
constexpr Rule any(int id)
{
    return {id, Type::Any};
}

/// Whether the table has a rule for each key, in the order of the ids.
template <std::size_t N>
consteval bool coversInOrder(const Rule (&table)[N], int keyCount)
{
    if (int(N) != keyCount)
        return false;
    for (std::size_t id = 0; id < N; ++id) {
        if (table[id].id != int(id) || table[id].min > table[id].max)
            return false;
    }
    return true;
}

} // namespace rules

} // namespace qorvanta::ecs::settings
