/*
 * Keeps a map of named values for each radar, answers reads from it and passes changes on through
 * the host's event dispatcher. A RadarSettingsLoaded event fills the map and opens it to local
 * edits, which setSetting ignores until then. A local edit is stored by setSettingImpl and posted
 * as RadarSetSetting; an edit that arrives by event is stored the same way but announced with
 * settingChanged. Posted events carry this class's sender name, by which onEvent drops them when
 * they come back.
 */
#include "radar/RadarSettings.h"

#include "core/App.h"
#include "core/Log.h"

#include <cmath>

namespace qorvanta::ecs::settings {
namespace {

constexpr char kSender[] = "RadarSettings";
constexpr char kEventLogPrefix[] = "*****RadarSettings::onEvent from ";

// A value that is neither a string list nor a string, an invalid one included, gives empty text.
QString reportText(const QVariant &report)
{
    if (report.type() == QVariant::StringList)
        return toString(report.toStringList());
    return report.type() == QVariant::String ? report.toString() : QString("");
}

} // namespace

QString keyStr(RadarKeys::E_RadarSettings key)
{
    return RadarKeys::key(key);
}

bool keyId(const QString &name, RadarKeys::E_RadarSettings &key)
{
    const auto known = RadarKeys::keyNamed(name);
    key = known.value_or(key);
    return known.has_value();
}

QString toString(const QStringList &lines)
{
    QString html;
    for (const QString &line : lines)
        html += QString("<br>%1</br>").arg(line.contains(':') ? QString("<b>%1</b>").arg(line) : line);
    return html;
}

RadarSettings::RadarSettings(QObject *parent) : RadarKeys(parent)
{
    // Qt must know these types by name before it can carry them in a queued signal.
    qRegisterMetaType<E_RadarSettings>();
    qRegisterMetaType<QList<uint8_t>>("QList<uint8_t>");
}

QVariant RadarSettings::getSetting(int id, E_RadarSettings key) const
{
    ECS_REQUIRE(key != UNDEF_PARAM,
                "get E_RadarSettings::UNDEF"
                    << "/check enumerator using in qml-file!",
                return {});
    const QVariant value = m_settings.value(id).value(keyStr(key));
    // Comes before the check of the id, so an id without an entry reads "Range 0.00 nm"; a stored
    // 1.5 reads "Range 1.50 nm".
    if (key == RangeNm)
        return QString::asprintf("Range %.2f nm", value.toDouble());
    if (!isKnown(id))
        return {};
    if (key == VideoChannelDiagnosticReport || key == ControlChannelDiagnosticReport)
        return reportText(value);
    return key == NmeaMsg && !value.isValid() ? QString("") : value;
}

void RadarSettings::setSetting(int id, E_RadarSettings key, const QVariant &value)
{
    // Text that is no number converts to 0 and passes the NaN test. An equal value stops here, so
    // a control that writes back what it has just shown sends nothing.
    if (!value.isValid() || std::isnan(value.toDouble()) || !m_isInitialised || value == getSetting(id, key))
        return;
    if (id == 0 && key == RadarHandlerType_id)
        ECS_DEBUG << id << " " << int(key) << " " << value.toString();
    if (setSettingImpl(id, key, value))
        postEvent_setSetting(id, key, value);
}

bool RadarSettings::setSettingImpl(int id, E_RadarSettings key, const QVariant &value)
{
    // The operator[] below adds an entry for a new id, and isKnown takes its upper bound from the
    // map's size, so an unchecked id would widen the accepted range. With 3 entries the highest id
    // accepted is 1.
    ECS_REQUIRE(isKnown(id), "radarId out of range !", return false);
    if (key == UNDEF_PARAM)
        ECS_ERROR << "set E_RadarSettings::UNDEF"
                  << "/check enumerator using error in qml-file!";
    QVariantMap &radar = m_settings[id];
    if (key == RadarHandlerType_id) {
        // They were another handler's.
        radar[keyStr(VideoChannelDiagnosticReport)] = QString("");
        radar[keyStr(ControlChannelDiagnosticReport)] = QString("");
    }
    radar[keyStr(key)] = value;
    return true;
}

void RadarSettings::postEvent_setSetting(int id, E_RadarSettings key, const QVariant &value) const
{
    if (const auto dispatcher = app().getEventDispatcher())
        dispatcher->post(Events::RadarSetSetting, RadarSettingPair{id, {key, value}}, {0, 0, kSender});
}

QList<uint8_t> RadarSettings::samples(int id, E_RadarSettings key) const
{
    const QByteArray bytes = m_settings.value(id).value(keyStr(key)).toByteArray();
    return QList<uint8_t>(bytes.begin(), bytes.end());
}

void RadarSettings::notifyAll()
{
    for (const int id : m_settings.keys())
        notifyAll(id, {});
}

void RadarSettings::notifyAll(int id, const QList<E_RadarSettings> &skip)
{
    // A copy, so a slot that changes a setting during the loop does not disturb the iteration.
    const QVariantMap radar = m_settings.value(id);
    for (auto entry = radar.begin(); entry != radar.end(); ++entry) {
        if (E_RadarSettings key = UNDEF_PARAM; keyId(entry.key(), key) && !skip.contains(key))
            emit settingChanged(id, key, entry.value());
    }
}

void RadarSettings::onEvent(int id, const event_dispatch::EventIdentity &identity, const std::any &payload)
{
    // The value was stored before it was posted; handling it again would announce it as a change
    // from outside.
    if (identity.sender == kSender)
        return;
    if (Events(id) == Events::RadarSettingsLoaded) {
        ECS_REQUIRE(event_dispatch::can_any_cast(payload, m_settings),
                    kEventLogPrefix << identity.sender << id << "; cast failed", return);
        // The flag is set only after the announcements, so on the first load anything a slot
        // writes back in answer to them is turned away by setSetting.
        notifyAll();
        m_isInitialised = true;
        ECS_TRACE << kEventLogPrefix << identity.sender << id << " " << int(m_isInitialised);
    } else if (Events(id) == Events::RadarSetSetting) {
        RadarSettingPair edit;
        ECS_REQUIRE(event_dispatch::can_any_cast(payload, edit),
                    kEventLogPrefix << identity.sender << id << "; cast failed", return);
        const auto key = E_RadarSettings(edit.second.first);
        // Not posted again, or the edit would go back to the dispatcher it came from.
        if (setSettingImpl(edit.first, key, edit.second.second))
            emit settingChanged(edit.first, key, edit.second.second);
    }
}

} // namespace qorvanta::ecs::settings
