/*
 * Keeps the echo sounder settings in echo.json and announces which depth sentence is in use.
 * Writes made here go through setSetting(), which passes on only a value that differs. The
 * settingChanged signal then comes back into this class, where a new sounder or new parameters
 * cause a sentence index to be posted as an event. initialize() makes that connection and the one
 * to the sensor list, so it has to run once the sensor list model exists.
 */
#include "settings/EchoSettings.h"

#include "core/App.h"
#include "core/GuiBase.h"
#include "platform/framework/IEventDispatcher.h"
#include "preferences/SensorsListModel.h"
#include "settings/Settings.h"
#include "settings/StoreSupport.h"

namespace qorvanta::ecs::settings {

namespace {

using namespace rules;
using S = EchoSettings;

constexpr SettingsStore::Rule kRules[] = {
    flag(S::ALARMS_DEPTH_CLEARENCE),
    flag(S::ALARMS_DEPTH_CLEARENCE_APPROACH),
    number(S::ALARMS_DEPTH_CLEARENCE_APPROACH_DEPTH, 0, 50),
    flag(S::ALARMS_DEPTH_SAFETY_DEPTH),
    flag(S::ALARMS_DEPTH_INTERSECTION_CONTROL_DEPTH),
    {S::ALARMS_DEPTH_CONTROL_DEPTH, rules::Type::NumberOrText, 0, 200}, // the echogram's line stores a text
    {S::CURRENT_ECHOSOUNDER, rules::Type::Identifier},
    map(S::ECHOSOUNDERS_PARAMS),
    number(S::CURRENT_SCALE, 5, 200),
};
// The rows follow the enum up to LENGTH, so a new key and its rule go at the same position in
// both.
static_assert(rules::coversInOrder(kRules, S::LENGTH));

constexpr SettingsStore::Description kDescription{
    .fileName = "echo.json",
    .defaultsPath = kEchoDefaultSettingsPath,
    .texts =
        {
            .notFound = "Echo Settings not found. Creating from resources.",
            .created = "Default echo settings created",
            .cannotCreate = "Cannot create default echo settings",
            .cannotOpenToLoad = "Failed to open file to load echo Settings",
            .cannotOpenDefaults = "Failed to open file to load default echo settings",
            .saved = "Echo settings saved",
            .saveFailed = "Failed to save echo Settings",
            .cannotOpenToSave = "Failed to open file to save echo Settings",
            .currentPath = "echo current file path: ",
        },
    .rules = kRules,
};

// Lies outside the real indexes, 0 for DPT and 1 for DBT.
constexpr int kNoDepthSentence = -1;

void postDepthSentence(int sentenceIndex)
{
    if (const auto dispatcher = app().getEventDispatcher())
        dispatcher->post(Events::DepthSentenceSelected, sentenceIndex);
}

} // namespace

EchoSettings::EchoSettings(const QString &configDir, QObject *parent)
    : SettingsStore(kDescription, QMetaEnum::fromType<Key>(), configDir, parent)
{
    registerInQml<EchoSettings>("EchoSettings");
}

void EchoSettings::initialize()
{
    if (const auto *list = guiModel<gui::SensorsListModel>())
        connect(list, &gui::SensorsListModel::sensorsListChanged, this, &EchoSettings::rewriteSensors);
    connect(this, &EchoSettings::settingChanged, this, &EchoSettings::sendSelectedEchoSentenceToLogbook);
    // The connection reports later changes only, so the sounder already stored is reported once by
    // hand.
    sendSelectedEchoSentenceToLogbook(CURRENT_ECHOSOUNDER, getSetting(CURRENT_ECHOSOUNDER));
}

void EchoSettings::setSetting(E_EchoSettings setting, const QVariant &value)
{
    // rewriteSensors() relies on this check: it hands back the whole map after each list change,
    // even when nothing was removed.
    if (getSetting(setting) != value)
        change(setting, value, true);
}

QString EchoSettings::getCurrentEchoName() const
{
    const auto *list = guiModel<gui::SensorsListModel>();
    if (!list)
        return {};

    const std::string current = getSetting(CURRENT_ECHOSOUNDER).toString().toStdString();
    QString name;
    // Inactive sounders are passed over. If several active ones share the id, the last gives the
    // name; with none it stays empty.
    for (const sensors::SensorConfig &sounder : list->getSpecificSensors(sensors::SensorType::EchoSounder)) {
        if (sounder.active && sounder.id == current)
            name = QString::fromStdString(sounder.name);
    }
    return name;
}

QVariantMap EchoSettings::getParameters(const QString &id) const
{
    const QVariantMap all = getSetting(ECHOSOUNDERS_PARAMS).toMap();
    // A stored map is returned as it is, even if it lacks some keys. The defaults below serve an
    // id without an entry and are not stored.
    if (all.contains(id))
        return all.value(id).toMap();
    return {{"ze", 0}, {"zk", 0},          {"zt", 0},          {"zl", 0},
            {"zv", 0}, {"ztCheck", false}, {"zvCheck", false}, {"sentIndex", 0}};
}

void EchoSettings::modifyParameters(const QString &id, const QVariantMap &params)
{
    // The map is a single setting, so it is copied, changed and written back whole. The entry is
    // replaced, not merged: a key left out of params is lost.
    QVariantMap all = getSetting(ECHOSOUNDERS_PARAMS).toMap();
    all.insert(id, params);
    setSetting(ECHOSOUNDERS_PARAMS, all);
}

void EchoSettings::checkZeZk(double ze, double zk)
{
    const VesselSettings *vessel = store<VesselSettings>();
    if (!vessel)
        return;
    const double draught = vessel->getSetting(VesselSettings::VESSEL_DRAUGHT_DESIGNED_WATERLINE).toDouble();
    // The comparison is relative because sums are rounded: 0.1 + 0.2 gives 0.30000000000000004 and
    // still matches a draught of 0.3.
    emit showInfo(qFuzzyCompare(draught, ze + zk)
                      ? tr("ΔZ<sub>t-wl</sub> + ΔZ<sub>K</sub> = Construction waterline draft")
                      : tr("ΔZ<sub>t-wl</sub> + ΔZ<sub>K</sub> ≠ Construction waterline draft"));
}

void EchoSettings::rewriteSensors()
{
    const auto *list = guiModel<gui::SensorsListModel>();
    if (!list)
        return;

    std::set<QString> listed;
    for (const sensors::SensorConfig &sounder : list->getSpecificSensors(sensors::SensorType::EchoSounder))
        listed.insert(QString::fromStdString(sounder.id));
    QVariantMap kept = getSetting(ECHOSOUNDERS_PARAMS).toMap();
    // Walks the previous list while the new one takes its place. With A and B listed before and
    // only B now, A loses its entry; a stored C that was in neither list keeps its own.
    for (const QString &id : std::exchange(m_listedSounders, listed)) {
        if (!listed.contains(id))
            kept.remove(id);
    }
    setSetting(ECHOSOUNDERS_PARAMS, kept);
}

void EchoSettings::sendSelectedEchoSentenceToLogbook(E_EchoSettings setting, const QVariant &value)
{
    if (setting != CURRENT_ECHOSOUNDER && setting != ECHOSOUNDERS_PARAMS)
        return;
    if (setting == CURRENT_ECHOSOUNDER && value.toString().isEmpty()) {
        postDepthSentence(kNoDepthSentence);
        return;
    }
    // The sounder is read from the store because value holds the whole parameter map when
    // ECHOSOUNDERS_PARAMS has changed.
    const QVariantMap params = getParameters(getSetting(CURRENT_ECHOSOUNDER).toString());
    if (params.contains("sentIndex"))
        postDepthSentence(params.value("sentIndex").toInt());
}

} // namespace qorvanta::ecs::settings
