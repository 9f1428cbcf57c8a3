#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <mutex>
#include <optional>

namespace qorvanta::ecs::settings {

/// One JSON file of settings, held in memory. The keys are the enumerator names of the subclass's id enum; those that
/// the file lacks come from a defaults file in the resources. Values may be read from any thread; they are loaded and
/// changed on the GUI thread, and no lock is held while a change is signalled.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    /// Reads the file, creating it if need be. The first load signals every key, a later one those that changed.
    virtual bool loadSettings();
    /// Writes what the file is to hold: every value, but for a temporary one the value it replaced.
    void saveSettings();
    /// Changes a value for the time being, as a mode that the operator switches off again does. The file keeps the
    /// value from before until the key is changed and saved, or the store is loaded again.
    void setTemporarily(int id, const QVariant &value);

    bool readThisSettingFromDefault(const QString &key, QVariant &value) const;
    /// The keys that any load so far had to take from the defaults.
    QStringList getRestoredSettings() const;
    bool setConfigDirPath(const QString &dir);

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

    struct Description {
        const char *fileName;
        const char *defaultsPath;
        LogTexts texts;
        bool readInserts = true;      ///< reading an absent key enters it, so that the file then holds it as null
        bool savesBeforeLoad = true;  ///< false protects the file of a store that is written to before it is loaded
        bool reportsCreation = false; ///< creating the file is logged as information, with both paths
    };

protected:
    SettingsStore(const Description &description, QMetaEnum keys, const QString &configDir, QObject *parent);

    QVariant read(int id) const;
    /// Stores the value and returns it as stored.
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
    void take(int id, const QVariant &value);
    void restore(int id);
    QString keyName(int id) const;

    const Description m_description;
    const QMetaEnum m_keys;
    QString m_filePath;
    QStringList m_restoredKeys;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_savePending = false;

    mutable std::mutex m_mutex; ///< guards m_values and m_replaced
    mutable QVariantMap m_values;
    /// For each temporary value, the one that the file is to keep; none where the key was absent.
    std::map<QString, std::optional<QVariant>> m_replaced;
};

} // namespace qorvanta::ecs::settings
