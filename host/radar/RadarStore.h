#pragma once

#include "platform/support/AtomicFile.h"

#include "host/radar/RadarCatalogue.h"
#include "platform/radar/IRadarPlugin.h"
#include "platform/radar/RadarValues.h"

#include <vector>

namespace host::radar {

/// The radars and their settings, numbered without gaps, and the file that keeps them. For one thread.
class RadarStore
{
public:
    /// Reads the file; one that is missing, damaged or cannot be read gives no radars.
    explicit RadarStore(QString path);
    /// Writes nothing over a file that could not be read.
    support::WriteResult save() const;
    /// Why the file could not be read; empty when it was, or is absent.
    const QString &readError() const { return m_readError; }

    /// Null for an unknown id.
    const RadarValues *radar(int id) const { return has(id) ? &m_radars[id] : nullptr; }
    int currentId() const { return m_currentId; }
    RadarSettingsMap settingsMap() const;

    // Each gives false when it has changed nothing.
    bool add(int handlerType);
    bool remove(int id);
    bool setCurrent(int id);
    bool isOverlayOn() const { return m_overlayOn; }
    void setOverlayOn(bool on) { m_overlayOn = on; }

    /// Sets a value of a radar or carries out a command, and gives the values that the sender does not know yet.
    std::vector<RadarSettingMsg> apply(const RadarSettingMsg &edit);

private:
    bool has(int id) const { return id >= 0 && id < int(m_radars.size()); }
    QString unusedName(const QString &wanted) const;

    const QString m_path;
    QString m_readError;
    std::vector<RadarValues> m_radars;
    int m_currentId = RadarKeys::kModuleEntry;
    bool m_overlayOn = false;
};

} // namespace host::radar
