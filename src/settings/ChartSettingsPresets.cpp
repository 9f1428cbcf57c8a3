// The chart-object presets of ChartSettings: named files that hold the display mode and every display group's
// visibility. The standard ones are installed data; the operator's lie beside chart.json.

#include "core/App.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/MainScene.h"
#include "core/WriteFailures.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/FileNames.h"
#include "platform/support/StoredFile.h"
#include "settings/ChartSettings.h"

#include <QDir>
#include <QJsonObject>
#include <QPointer>

namespace qorvanta::ecs::settings {

namespace {

constexpr int kPresetVersion = 1;
const QString kVersionKey = QStringLiteral("version");
const QString kDisplayModeKey = QStringLiteral("display_mode");
const QString kDisplayGroupsKey = QStringLiteral("display_groups");
const QString kVisibleKey = QStringLiteral("visible");

const QStringList kOverviewDisplayGroups{"viewing_group.33010", "texts.11", "texts.23", "texts.50"};

/// A hundred times a standard preset. The operator's presets travel in backups and are read on the GUI thread, so one
/// larger than this holds no preset, and is neither parsed nor removed.
constexpr qint64 kLargestPresetBytes = 1 << 20;

QJsonObject displayGroupToJson(const DisplayGroup &group);

QJsonObject childrenToJson(const DisplayGroup &group)
{
    QJsonObject children;
    for (const DisplayGroup &child : group.children)
        children.insert(QString::fromStdWString(child.id), displayGroupToJson(child));
    return children;
}

QJsonObject displayGroupToJson(const DisplayGroup &group)
{
    QJsonObject object = childrenToJson(group);
    object.insert(kVisibleKey, group.visible);
    return object;
}

} // namespace

QStringList ChartSettings::getStdPresetsList() const
{
    return {"Base", kStandardPresetName, "Full"};
}

bool ChartSettings::readChartObjectsPresets()
{
    m_presets.clear();
    makeUserPresetsDir();
    const QDir standardDir(m_standardPresetsDir);
    ECS_REQUIRE(standardDir.exists(), "Standart presets dir is not exist", return false);

    // A damaged preset kept beside its new copy is the operator's to look at, and no preset.
    for (const QFileInfo &info : standardDir.entryInfoList(QDir::Files)) {
        if (!support::isKeptDamaged(info.fileName()))
            m_presets.insert(info.baseName(), info.filePath());
    }

    // A folder that is a link leads elsewhere, where nothing is ours to remove.
    const bool isLinked = QFileInfo(QDir::cleanPath(m_userPresetsDir)).isSymLink();
    for (const QFileInfo &info : QDir(m_userPresetsDir).entryInfoList(QDir::Files)) {
        if (support::isKeptDamaged(info.fileName()))
            continue;
        // Two files may show as one name, or as a standard preset's; the first keeps it, and the other stays unused.
        const QString name = support::shownNameOf(info.baseName());
        ECS_REQUIRE(!m_presets.contains(name), "Preset file shown under a name taken: " << info.filePath(), continue);
        // A file that merely cannot be read, or is damaged, may be a good preset once mended, so it stays.
        const support::StoredFile file = support::StoredFile::readJson(info.filePath(), kLargestPresetBytes);
        ECS_REQUIRE(!file.isDamaged, "invalid json document, kept unused: " << info.filePath() << ": " << file.error,
                    continue);
        ECS_REQUIRE(!file.isUnreadable(),
                    "Failed to open preset file, kept unused: " << info.filePath() << ": " << file.error, continue);
        if (isPresetVersionLast(file.content))
            m_presets.insert(name, info.filePath());
        else if (!isLinked)
            QFile::remove(info.filePath());
    }
    emit presetsListChanged();
    return true;
}

void ChartSettings::makeUserPresetsDir()
{
    if (QFileInfo(m_userPresetsDir).isDir())
        return;
    const bool made = QDir().mkdir(m_userPresetsDir);
    const QString folder = QDir::cleanPath(m_userPresetsDir);
    reportWrite(DataStore::Settings, folder,
                support::WriteResult{made ? QString() : QStringLiteral("the folder %1 cannot be made").arg(folder)},
                [store = QPointer<ChartSettings>(this)] {
                    if (store)
                        store->makeUserPresetsDir();
                });
}

bool ChartSettings::isPresetVersionLast(const QByteArray &content)
{
    const QJsonDocument doc = QJsonDocument::fromJson(content);
    ECS_REQUIRE(!doc.isNull(), "invalid json document", return false);
    return doc.object().value(kVersionKey).toInt() > 0;
}

bool ChartSettings::saveChartObjectsPreset(const QString &name, const QJsonDocument &doc)
{
    // The name is typed by the operator and becomes a file name: it must not lead out of the presets' folder.
    if (getStdPresetsList().contains(name) || !support::isPlainFileName(name))
        return false;
    QDir().mkpath(m_userPresetsDir);

    QJsonObject preset = doc.object();
    preset.insert(kVersionKey, kPresetVersion);
    ECS_REQUIRE(support::writeStoredFile(m_userPresetsDir + name + ".json", QJsonDocument(preset).toJson()),
                "Failed to open file to save chart Settings", return false);

    if (!readChartObjectsPresets())
        ECS_ERROR << "Failed to read presets";
    return true;
}

bool ChartSettings::readChartObjectsPreset(const QString &name, QJsonDocument &doc) const
{
    ECS_REQUIRE(m_presets.contains(name), "Preset file not exist", return false);
    const support::StoredFile file = support::StoredFile::read(m_presets.value(name), kLargestPresetBytes);
    ECS_REQUIRE(!file.isAbsent, "Preset file not exist", return false);
    ECS_REQUIRE(!file.isUnreadable(), "Failed to open preset file: " << file.error, return false);
    doc = QJsonDocument::fromJson(file.content);
    ECS_REQUIRE(!doc.isNull(), "invalid json document", return false);
    return true;
}

void ChartSettings::reportKeptPreset(const QString &name) const
{
    // The chart looks other than the operator chose it, and the presets offered leave theirs out: they are told why.
    if (getStdPresetsList().contains(name) || !support::isPlainFileName(name))
        return;
    const QString path = m_userPresetsDir + name + ".json";
    reportKeptFile(path, support::StoredFile::readJson(path, kLargestPresetBytes),
                   tr("the chart is drawn by the standard preset meanwhile, and %1 stays the chosen one: make it "
                      "readable and start again")
                       .arg(name));
}

bool ChartSettings::removeChartObjectsPreset(const QString &name)
{
    if (!m_presets.contains(name) || !QFile::remove(m_presets.value(name)))
        return false;
    if (!readChartObjectsPresets())
        ECS_ERROR << "Failed to read presets";
    return true;
}

bool ChartSettings::savePreset(const QString &name)
{
    ISDKScene *scene = requireMainScene();
    std::vector<DisplayGroupsTree> trees;
    if (!scene || !scene->getDisplayGroupsTrees(trees))
        return false;

    QJsonObject preset;
    if (QVariant mode; scene->getDisplayParameter(DisplayParameter::Mode, mode))
        preset.insert(kDisplayModeKey, mode.toInt());
    QJsonObject groups;
    for (const DisplayGroupsTree &tree : trees)
        groups.insert(QString::fromStdWString(tree.id), childrenToJson(tree.root));
    preset.insert(kDisplayGroupsKey, groups);

    if (!saveChartObjectsPreset(name, QJsonDocument(preset)))
        return false;
    setSetting(CHART_OBJECTS_CURRENT_PRESET, name);
    return true;
}

bool ChartSettings::loadPreset(const QString &name)
{
    if (!applyPreset(name))
        return false;
    setSetting(CHART_OBJECTS_CURRENT_PRESET, name);
    return true;
}

bool ChartSettings::applyPreset(const QString &name)
{
    QJsonDocument doc;
    ECS_REQUIRE(readChartObjectsPreset(name, doc), "failed to read json doc", return false);
    ISDKScene *scene = requireMainScene();
    if (!scene)
        return false;

    const QJsonObject preset = doc.object();
    if (preset.contains(kDisplayModeKey))
        scene->setDisplayParameter(DisplayParameter::Mode, preset.value(kDisplayModeKey).toInt());
    else
        ECS_ERROR << "failed display mode";

    const QJsonObject trees = preset.value(kDisplayGroupsKey).toObject();
    for (const QJsonValue &tree : trees) {
        const QJsonObject groups = tree.toObject();
        for (auto group = groups.begin(); group != groups.end(); ++group) {
            if (!loadDisplayGroups(group.key(), group->toObject()))
                ECS_ERROR << "failed display groups";
        }
    }
    return true;
}

bool ChartSettings::loadDisplayGroups(const QString &identifier, const QJsonObject &group) const
{
    if (group.contains(kVisibleKey) && !setDisplayGroupVisibility(identifier, group.value(kVisibleKey).toBool())) {
        ECS_ERROR << "failed to set display group visibility: " << identifier;
        return false;
    }
    for (auto child = group.begin(); child != group.end(); ++child) {
        if (child.key() != kVisibleKey)
            loadDisplayGroups(child.key(), child->toObject());
    }
    return true;
}

bool ChartSettings::setDisplayGroupVisibility(const QString &identifier, bool visible) const
{
    ISDKScene *scene = requireMainScene();
    if (!scene || !scene->setDisplayGroupVisibility(identifier, visible))
        return false;
    if (kOverviewDisplayGroups.contains(identifier)) {
        if (ISDKScene *overview = sdkScene(gui::kOverviewScene))
            overview->setDisplayGroupVisibility(identifier, visible);
    }
    return true;
}

} // namespace qorvanta::ecs::settings
