/*
 * Serves the display presets as a list whose roles are generated from kFields. One position i in
 * that table links the role kFirstRole + i, the preset's values[i] and the radar key, so a new row
 * there needs no other change as long as converted() knows its type. An edit is stored in the
 * preset, posted to the event dispatcher and then announced to the views.
 */
#include "radar/RadarListModel.h"

#include "core/App.h"
#include "platform/framework/IEventDispatcher.h"
#include "platform/radar/RadarKeys.h"
#include "platform/radar/RadarValues.h"

namespace qorvanta::ecs::gui {
namespace {

struct Field {
    const char *role;
    RadarKeys::E_RadarSettings key;
    QVariant::Type type;
};

constexpr int kFirstRole = Qt::UserRole + 1;
constexpr Field kFields[] = {
    {"nameRole", RadarKeys::DisplayedName, QVariant::String},
    {"isRliRole", RadarKeys::OverlayOn, QVariant::Bool},
    {"isReduceNoiseRole", RadarKeys::FilterIR_On, QVariant::Bool},
    {"powerRole", RadarKeys::FilterGain, QVariant::Int},
    {"isPowerAutoRole", RadarKeys::FilterAutoGain, QVariant::Bool},
    {"wavesRole", RadarKeys::FilterSea, QVariant::Int},
    {"isWavesAutoRole", RadarKeys::FilterAutoSea, QVariant::Bool},
    {"rainRole", RadarKeys::FilterRain, QVariant::Int},
    {"brightRole", RadarKeys::ColorBrightness, QVariant::Int},
    {"contrastRole", RadarKeys::ColorContrast, QVariant::Int},
    {"opacityRole", RadarKeys::ColorOpacity, QVariant::Int},
};

// Whatever is neither String nor Bool becomes an int, so a field of another type needs its own
// case.
QVariant converted(const QVariant &value, QVariant::Type type)
{
    switch (type) {
    case QVariant::String: return value.toString();
    case QVariant::Bool: return value.toBool();
    default: return value.toInt();
    }
}

} // namespace

RadarListModel::RadarListModel(QObject *parent) : QAbstractListModel(parent)
{
    for (const char *name : {"Furuno", "Bridgemaster", "Furuno2", "Bridgemaster2"}) {
        // The id is the preset's position, 0 to 3, taken before it is appended. Fields other than
        // the name start from an invalid QVariant, which converts to false or 0.
        RadarSettingsTmp preset{int(m_presets.size()), {}};
        for (const Field &field : kFields)
            preset.values << converted(field.key == RadarKeys::DisplayedName ? name : QVariant(), field.type);
        m_presets.push_back(preset);
    }
}

bool RadarListModel::hasField(const QModelIndex &index, int role) const
{
    // The cast turns a negative difference into a huge number, so one comparison refuses roles on
    // both sides: Qt::DisplayRole, 0, lies below kFirstRole and fails.
    return hasIndex(index.row(), 0) && size_t(role - kFirstRole) < std::size(kFields);
}

QVariant RadarListModel::data(const QModelIndex &index, int role) const
{
    return hasField(index, role) ? m_presets[index.row()].values[role - kFirstRole] : QVariant();
}

bool RadarListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const auto dispatcher = app().getEventDispatcher();
    // Checked before anything is stored, so the list does not show an edit that could not be
    // posted.
    if (!dispatcher || !hasField(index, role))
        return false;

    RadarSettingsTmp &preset = m_presets[index.row()];
    const Field &field = kFields[role - kFirstRole];
    preset.values[role - kFirstRole] = converted(value, field.type);
    dispatcher->post(Events::RadarSetSetting, RadarSettingPair{preset.id, {field.key, value}});
    emit dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> RadarListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int role = kFirstRole; const Field &field : kFields)
        names.insert(role++, field.role);
    return names;
}

} // namespace qorvanta::ecs::gui
