/*
 * Helpers shared by the settings tests: one reads a settings file as a JSON object, the other
 * collects a store's signals as text to compare.
 */
#pragma once

#include "settings/Settings.h"
#include "support/Harness.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace test {

// Text that is not a whole JSON object gives an empty object, so a key looked up in it is
// undefined.
inline QJsonObject readJson(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

/// What a store signals while this lives, as "KEY=value".
template <class Store>
class Changes : public QObject
{
public:
    explicit Changes(const Store &store)
    {
        connect(&store, &Store::settingChanged, this, [this](typename Store::Key key, const QVariant &value) {
            m_changes << QMetaEnum::fromType<typename Store::Key>().valueToKey(key) + ('=' + value.toString());
        });
    }

    // Taking empties the list, so the next call returns only what was signalled since.
    QStringList take() { return std::exchange(m_changes, {}); }

private:
    QStringList m_changes;
};

} // namespace test
