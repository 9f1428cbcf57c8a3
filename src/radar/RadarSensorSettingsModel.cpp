/*
 * Keeps a map from radar id to settings, in which the id kModuleEntry holds the values that belong
 * to no single radar. An operator's edit goes through setSetting(), which posts it to the radar
 * module and writes it to the map at once. What the module sends arrives through setSettingsMap()
 * for the whole map, setRadarSetting() for one setting and setInfo() for status, and signals pass
 * it on to the pages. The current radar and the edited one are tracked apart, and kModuleEntry
 * stands for none in both.
 */
#include "radar/RadarSensorSettingsModel.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/engine/ISDKScene.h"
#include "platform/framework/IEventDispatcher.h"
#include "platform/support/Notify.h"

#include <QQmlEngine>

#include <algorithm>

namespace qorvanta::ecs::gui {
namespace {

using support::setAndNotify;
using Model = RadarSensorSettingsModel;

const QString kPagesFolder = QStringLiteral("qrc:/common/qml/Settings/DeviceSettingsPage/RadarSettings/");
constexpr char kListPage[] = "RadarList.qml";

/// Null for an unknown kind of radar.
const char *pageOf(int handlerType)
{
    // Relies on the enum order: each handler from the first to the last of this span shares one
    // page. A new kind outside it needs its own case, or editRadar() returns to the list.
    if (handlerType >= Model::HandlerONWA_KRA_1006 && handlerType <= Model::HandlerONWA_KRA_5002)
        return "RadarOnwaSettings.qml";
    switch (handlerType) {
    case Model::HandlerDemo: return "RadarSettingsDemo.qml";
    case Model::HandlerQTX: return "RadarSettingsQTX.qml";
    case Model::HandlerMox6: return "RadarExtMox6.qml";
    case Model::HandlerRPU1_3: return "RadarRpuSettings.qml";
    case Model::HandlerAsterix240: return "RadarSettingsAsterix240.qml";
    default: return nullptr;
    }
}

QVariant presentationForQml(const QVariant &value)
{
    // QML gets a plain list, so the order of the four numbers is part of the contract with the
    // pages.
    const auto presentation = value.value<NumericParamPresentation>();
    return QVariantList{presentation.step, presentation.decimals, presentation.minimum, presentation.maximum};
}

} // namespace

RadarSensorSettingsModel::RadarSensorSettingsModel(QObject *parent)
    : RadarKeys(parent), m_radarSource(kPagesFolder + kListPage)
{
    qmlRegisterUncreatableType<Model>("qrv.settings", 1, 3, "RadarSettings", {});
    // Registered so that these types can travel in queued signals and be found by name.
    qRegisterMetaType<RadarSettingMsg>();
    qRegisterMetaType<MonitoringTable>("MonitoringTable");
}

void RadarSensorSettingsModel::setSetting(int id, int key, const QVariant &value)
{
    const auto dispatcher = app().getEventDispatcher();
    // Without a dispatcher nothing is stored either, so the map does not show an edit that was
    // never sent.
    ECS_REQUIRE(dispatcher, "evDisp is nullptr", return);
    dispatcher->post(Events::RadarSetSetting, RadarSettingMsg{id, key, value});
    // Stored before the signal, so that a listener calling getSetting() already reads the new
    // value.
    stored(id, key) = value;
    emit settingSaved(id, key, value);
    if (key == HW_Master)
        setIsEditableRadarMaster(value.toBool());
    else if (key == HW_ControlEstablished)
        setIsMasterConnected(value.toBool());
}

QVariant RadarSensorSettingsModel::getSetting(int id, int key)
{
    // The check comes first because stored() would create an entry for an unknown id, which would
    // then count as a radar.
    ECS_REQUIRE(m_mirror.contains(id), "no radar with key = " << id, return {});
    return stored(id, key);
}

QVariant RadarSensorSettingsModel::getSetting(int key)
{
    const QVariant value = getSetting(m_currentRadar, key);
    // For an unknown radar the empty value is passed on as it is, not turned into a list of
    // default numbers.
    const bool isPresentation = key == RadarAdjust_DistancePresentation && m_mirror.contains(m_currentRadar);
    return isPresentation ? presentationForQml(value) : value;
}

void RadarSensorSettingsModel::setSettingsMap(const QMap<int, QVariantMap> &setMapAll)
{
    m_mirror = setMapAll;
    const QVariantMap moduleEntry = setMapAll.value(kModuleEntry);
    const QVariant current = moduleEntry.value(key(RadarCurrentId));
    // A missing id would become 0 through toInt(), and 0 counts as a radar, so it is mapped to
    // kModuleEntry first.
    setCurrentRadarIndex(current.isNull() ? kModuleEntry : current.toInt());
    setIsRadarLayerOn(moduleEntry.value(key(OverlayOn)).toBool());
    // Has to precede radarsListChanged, whose listeners would otherwise read the untranslated
    // names.
    translateLists();

    emit radarsListChanged();
    if (m_editingRadar != kModuleEntry)
        emit currentRadarTypeChanged();
}

void RadarSensorSettingsModel::translateLists()
{
    QStringList typeNames = getConfigs(RadarHandlerType_list).toStringList();
    if (const int position = typeNames.indexOf("ONWA KRA-1007"); position >= 0) {
        // Replaced in place, because getRadarHandlerTypeName() finds a name by its position in
        // this list.
        typeNames[position] = tr("TOLVE");
        stored(kModuleEntry, RadarHandlerType_list) = typeNames;
    }
    for (QVariantMap &entry : m_mirror) {
        for (const E_RadarSettings list : keys_to_rename) {
            // Tested first, since entry[] would add an empty list to radars that have none.
            if (entry.contains(key(list)))
                rename_if_need(list, entry[key(list)]);
        }
    }
}

void RadarSensorSettingsModel::rename_if_need(E_RadarSettings key, QVariant &value)
{
    // setRadarSetting() passes every key through here; without this return a number or a flag
    // would be overwritten with a string list.
    if (std::ranges::find(keys_to_rename, key) == keys_to_rename.end())
        return;
    const QMap<QString, QString> shownAs{{"SP", tr("SP")},  {"MP", tr("MP")},  {"LP", tr("LP")}, {"IR_Off", tr("off")},
                                         {"IR_1", tr("1")}, {"IR_2", tr("2")}, {"IR_3", tr("3")}};
    QStringList names = value.toStringList();
    // A name that is not in the table stays as it is: "IR_1" becomes the translation of "1", while
    // "XP" remains "XP".
    for (QString &name : names)
        name = shownAs.value(name, name);
    value = names;
}

void RadarSensorSettingsModel::setRadarSetting(const RadarSettingMsg &data)
{
    QVariant value = data.value;
    rename_if_need(E_RadarSettings(data.key), value);
    QVariant &mirrored = stored(data.radarId, data.key);
    if (data.key == RadarAdjust_DistancePresentation) {
        // A value that is no presentation leaves the stored one in force, and the signal then
        // repeats that one.
        const QVariant &source = value.canConvert<NumericParamPresentation>() ? value : mirrored;
        mirrored = QVariant::fromValue(source.value<NumericParamPresentation>());
        emit settingSaved(data.radarId, data.key, presentationForQml(mirrored));
    } else if (value != mirrored) {
        // Only a difference is announced. After setSetting() has stored 5, a 5 sent back by the
        // module stays silent, while a 4 replaces it and reaches the pages.
        mirrored = value;
        emit settingSaved(data.radarId, data.key, value);
    }
}

void RadarSensorSettingsModel::setInfo(const RadarSettingMsg &data)
{
    if (data.radarId < 0)
        return;
    stored(data.radarId, data.key) = data.value;
    if (data.key == HW_ControlEstablished)
        setIsMasterConnected(data.value.toBool());
    // Unlike setRadarSetting(), this signals each message, even when the value is unchanged.
    emit infoChanged(data.radarId, data.key, data.value);
}

QStringList RadarSensorSettingsModel::getRadarsNames() const
{
    QStringList names;
    for (auto entry = m_mirror.begin(); entry != m_mirror.end(); ++entry) {
        // Skipped entries leave no gap, so a position in the result is not a radar id: radars 1
        // and 4 stand at 0 and 1.
        if (entry.key() != kModuleEntry && entry->contains(key(DisplayedName)))
            names << entry->value(key(DisplayedName)).toString();
    }
    return names;
}

QString RadarSensorSettingsModel::getRadarHandlerTypeName(int id) const
{
    const QString unknown = QStringLiteral("???");
    if (!m_mirror.contains(id))
        return unknown;
    const QStringList typeNames = m_mirror[kModuleEntry].value(key(RadarHandlerType_list)).toStringList();
    // RadarHandlerType_id is a position in the list of names, whereas editRadar() picks its page
    // by RadarHandlerType. A position beyond the list gives the unknown text.
    return typeNames.value(m_mirror[id].value(key(RadarHandlerType_id)).toInt(), unknown);
}

void RadarSensorSettingsModel::addNewRadar(int type)
{
    // The map is left alone here; a radar appears once the module sends its settings.
    if (const auto dispatcher = app().getEventDispatcher())
        dispatcher->post(Events::RadarAdd, type);
}

void RadarSensorSettingsModel::deleteRadar(int id)
{
    if (const auto dispatcher = app().getEventDispatcher())
        dispatcher->post(Events::RadarDelete, id);
}

void RadarSensorSettingsModel::setCurrentRadarIndex(int currentRadarIndex)
{
    if (currentRadarIndex == m_currentRadar)
        return;
    // Goes to the outgoing radar, as the call without an id uses m_currentRadar, so it must run
    // before the next line.
    setSetting(ARPA_Tracking_ON, false);
    m_currentRadar = currentRadarIndex;
    emit currentRadarIndexChanged(currentRadarIndex);

    const auto dispatcher = app().getEventDispatcher();
    ECS_REQUIRE(dispatcher, "evDisp is nullptr", return);
    // Choosing radar 2 sends OverlayOn true and then the id 2; a negative index switches the
    // overlay off.
    dispatcher->post(Events::RadarSetSetting, RadarSettingMsg{kModuleEntry, OverlayOn, currentRadarIndex >= 0});
    dispatcher->post(Events::RadarSetSetting, RadarSettingMsg{kModuleEntry, RadarCurrentId, currentRadarIndex});
}

void RadarSensorSettingsModel::setIsRadarLayerOn(bool on)
{
    if (on == m_isRadarLayerOn)
        return;
    setSetting(kModuleEntry, OverlayOn, on);
    emit settingSaved(kModuleEntry, OverlayOn, on);
    m_isRadarLayerOn = on;
    emit isRadarLayerOnChanged(on);
    // With no scene the setting is still stored and sent, and just the drawing parameter is left
    // out.
    if (ISDKScene *scene = sdkScene())
        scene->setSceneParameter(PortrayalParameterScene::PP_RadarOverlay, on);
}

void RadarSensorSettingsModel::editRadar(int index)
{
    // Set before the page changes, because the diagnostics getters that a page calls read the
    // radar in m_editingRadar.
    m_editingRadar = index;
    setIsEditableRadarMaster(stored(index, HW_Master).toBool());
    setIsMasterConnected(stored(index, HW_ControlEstablished).toBool());
    const char *page = pageOf(stored(index, RadarHandlerType).toInt());
    ECS_REQUIRE(page, "editRadar" << index, return cancelEditing());
    setRadarSource(kPagesFolder + page);
}

void RadarSensorSettingsModel::cancelEditing()
{
    // This is the value that setSettingsMap() tests to see whether a radar is being edited.
    m_editingRadar = kModuleEntry;
    setRadarSource(kPagesFolder + kListPage);
}

void RadarSensorSettingsModel::setRadarSource(const QString &radarSource)
{
    setAndNotify(this, m_radarSource, radarSource, &Model::radarSourceChanged);
}

void RadarSensorSettingsModel::setIsEditableRadarMaster(bool isMaster)
{
    // Changes the flag alone; the radar itself is told through setSetting() with HW_Master, which
    // then updates this flag too.
    setAndNotify(this, m_isEditableRadarMaster, isMaster, &Model::isEditableRadarMasterChanged);
}

void RadarSensorSettingsModel::setIsMasterConnected(bool isConnected)
{
    setAndNotify(this, m_isMasterConnected, isConnected, &Model::isMasterConnectedChanged);
}

} // namespace qorvanta::ecs::gui
