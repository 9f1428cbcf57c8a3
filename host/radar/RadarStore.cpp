/*
 * Keeps the radars in a vector, where a radar's id is its place, and moves them to and from one
 * JSON file. Loading, adding and resetting start from the defaults of the radar's kind, and both
 * loading and editing finish with deriveValues(). Changes stay in memory until save() is called.
 * setCurrent() also turns tracking on for the radar it picks and off for the others.
 */
#include "host/radar/RadarStore.h"

#include "host/framework/Logger.h"
#include "host/framework/OwnFile.h"
#include "platform/support/StoredFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace host::radar {
namespace {

using enum RadarKeys::E_RadarSettings;

constexpr char kRadarsField[] = "Radars";

void edit(RadarValues &radar, int key, const QVariant &value)
{
    switch (key) {
    case RangeUp: return radar.set(RangeNm_id, radar[RangeNm_id].toInt() + 1);
    case RangeDown: return radar.set(RangeNm_id, radar[RangeNm_id].toInt() - 1);
    case SettingsReset: {
        RadarValues fresh = defaultSettings(radar[RadarHandlerType].toInt());
        // The name tells this radar from the others, and the tracking flag goes with being
        // current, so a reset must not touch either.
        for (const int kept : {DisplayedName, ARPA_Tracking_ON})
            fresh.set(kept, radar[kept]);
        radar = fresh;
        return;
    }
    case RadarHandlerType: // A radar keeps its kind.
    case ONWA_reset: return;
    default:
        if (value.isValid() && !RadarKeys::key(key).isEmpty())
            radar.set(key, value);
    }
}

} // namespace

RadarStore::RadarStore(QString path) : m_path(std::move(path))
{
    const OwnFile read = OwnFile::readJson(m_path);
    m_readError = read.error;
    const QJsonObject file = QJsonDocument::fromJson(read.content).object();
    for (const QJsonValue &entry : file[kRadarsField].toArray()) {
        const int type = entry[RadarKeys::key(RadarHandlerType)].toInt(-1);
        if (!isHandlerType(type))
            continue;
        RadarValues radar = defaultSettings(type);
        // The saved values go over the defaults, so a setting that the file lacks keeps its
        // default.
        radar.map.insert(entry.toObject().toVariantMap());
        deriveValues(radar);
        m_radars.push_back(radar);
    }
    // Comes after the loop because setCurrent() accepts only the id of a loaded radar or
    // kModuleEntry; with another id, m_currentId stays at kModuleEntry.
    setCurrent(file[RadarKeys::key(RadarCurrentId)].toInt(RadarKeys::kModuleEntry));
    m_overlayOn = file[RadarKeys::key(OverlayOn)].toBool();
}

support::WriteResult RadarStore::save() const
{
    // Only the constructor sets the error, so after a failed read this store writes nothing for as
    // long as it lives.
    if (!m_readError.isEmpty())
        return {};
    QJsonArray radars;
    for (RadarValues radar : m_radars) {
        // `radar` is a copy, so the radars in memory keep both values.
        for (const int unsaved : {RadarAdjust_DistancePresentation, ARPA_Tracking_ON})
            radar.map.remove(RadarKeys::key(unsaved));
        radars << QJsonObject::fromVariantMap(radar.map);
    }
    const QJsonObject file{{RadarKeys::key(RadarCurrentId), m_currentId},
                           {RadarKeys::key(OverlayOn), m_overlayOn},
                           {kRadarsField, radars}};
    auto written = support::writeStoredFile(m_path, QJsonDocument(file).toJson());
    if (!written)
        HOST_LOG(Error) << m_path << " was not written: " << written.error;
    return written;
}

RadarSettingsMap RadarStore::settingsMap() const
{
    RadarValues shared = sharedLists();
    shared.set(RadarCurrentId, m_currentId);
    shared.set(OverlayOn, m_overlayOn);
    RadarSettingsMap all{{RadarKeys::kModuleEntry, shared.map}};
    for (int id = 0; has(id); ++id)
        all.insert(id, m_radars[id].map);
    return all;
}

QString RadarStore::unusedName(const QString &wanted) const
{
    QString name = wanted;
    // Captures `name` by reference, so each pass tests the newest candidate: with "A" and "A (2)"
    // taken, the loop ends at "A (3)".
    const auto hasName = [&name](const RadarValues &radar) { return radar[DisplayedName] == name; };
    for (int number = 2; std::ranges::any_of(m_radars, hasName); ++number)
        name = QString("%1 (%2)").arg(wanted).arg(number);
    return name;
}

bool RadarStore::add(int handlerType)
{
    if (!isHandlerType(handlerType))
        return false;
    RadarValues radar = defaultSettings(handlerType);
    radar.set(DisplayedName, unusedName(radar[DisplayedName].toString()));
    m_radars.push_back(radar);
    return true;
}

bool RadarStore::remove(int id)
{
    if (!has(id) || id == m_currentId)
        return false;
    m_radars.erase(m_radars.begin() + id);
    // The radars behind the removed one move down a place: if radar 3 is current and radar 1 goes,
    // the current one is now radar 2.
    if (m_currentId > id)
        --m_currentId;
    return true;
}

bool RadarStore::setCurrent(int id)
{
    if (id == m_currentId || !(has(id) || id == RadarKeys::kModuleEntry))
        return false;
    m_currentId = id;
    for (int other = 0; has(other); ++other)
        m_radars[other].set(ARPA_Tracking_ON, other == id);
    return true;
}

std::vector<RadarSettingMsg> RadarStore::apply(const RadarSettingMsg &change)
{
    if (!has(change.radarId))
        return {};
    RadarValues &radar = m_radars[change.radarId];
    // What the sender believes: the values before the edit, with its own value put in. Whatever
    // differs after the edit is news to it. A sender that tries to change a radar's kind from 1 to
    // 2 is told 1 again, while a value stored just as sent is not echoed.
    RadarValues known = radar;
    if (change.value.isValid())
        known.set(change.key, change.value);
    edit(radar, change.key, change.value);
    deriveValues(radar);

    std::vector<RadarSettingMsg> news;
    for (const QString &name : known.map.keys()) {
        const auto key = RadarKeys::keyNamed(name);
        // The presentation never changes, and a QVariant cannot compare it.
        if (key && key != RadarAdjust_DistancePresentation && radar[*key] != known[*key])
            news.push_back({change.radarId, *key, radar[*key]});
    }
    return news;
}

} // namespace host::radar
