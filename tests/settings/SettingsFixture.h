#pragma once

#include "settings/Settings.h"
#include "support/Harness.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace test {

inline QJsonObject readJson(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

/// Root reads every file whatever its permissions say. This takes that power from the calling thread while it lives,
/// so that a file without read permission cannot be read by the test either. Nothing to do for anyone else.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride()
    {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, reduced);
    }
    ~WithoutPermissionOverride() { syscall(SYS_capset, &m_header, m_saved); }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
};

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

    QStringList take() { return std::exchange(m_changes, {}); }

private:
    QStringList m_changes;
};

} // namespace test
