/*
 * Answers and changes what the main chart shows, keeping the chart store, the scene and the tree
 * model in step. Visibility is read from the scene; changes to groups go through showGroup to the
 * store and the tree model, while portrayal parameters go straight to the scene. For editing,
 * fillDisplayGroupsTrees takes a snapshot and hands a copy to the tree model,
 * selectDisplayGroupTree picks the tree to show, and then either cancelling writes the snapshot
 * back or clearDisplayGroupsTrees drops it.
 */
#include "chartdata/presets/ChartObjectsModel.h"

#include "chartdata/presets/DisplayGroupsTreeModel.h"
#include "core/MainScene.h"
#include "settings/Settings.h"

namespace qorvanta::ecs::gui {
namespace {

using settings::ChartSettings;

constexpr QChar kKeySeparator = u';';

const QMap<QString, PortrayalParameterScene> kPortrayalParameters = {
    {"PP_DangerInShallowWaters", PortrayalParameterScene::PP_DangerInShallowWaters},
    {"PP_SafeHazardsShown", PortrayalParameterScene::PP_SafeHazardsShown},
    {"PP_SafeDepthsShown", PortrayalParameterScene::PP_SafeDepthsShown},
    {"PP_UsePeriodicAttributes", PortrayalParameterScene::PP_UsePeriodicAttributes},
    {"PP_HighlightDateDependentObjects", PortrayalParameterScene::PP_HighlightDateDependentObjects},
    {"PP_UseNationalAttributes", PortrayalParameterScene::PP_UseNationalAttributes},
};

ChartSettings *chartStore()
{
    return settings::store<ChartSettings>();
}

// Looks for "PP" anywhere in the text, not for a known name, so callers still have to check
// kPortrayalParameters.
bool namesParameter(const QString &group)
{
    return group.contains("PP");
}

bool isPortrayalVisible(const ISDKScene &scene, const QString &name)
{
    QVariant value;
    // The name is checked first because operator[] on a const QMap gives a default value for an
    // unknown key, which would query some other parameter.
    return kPortrayalParameters.contains(name) && scene.getSceneParameter(kPortrayalParameters[name], value) &&
           value.toBool();
}

/// Empty, with a log line, for a group that the scene does not know.
std::optional<bool> visibilityOf(const ISDKScene &scene, const QString &id)
{
    if (bool visible = false; scene.getDisplayGroupVisibility(id, visible))
        return visible;
    ECS_ERROR << "failed to get display group visibility: " << id;
    return std::nullopt;
}

// Goes on to the children even when the scene refuses a group, so one failure does not keep the
// rest from being restored.
void restoreVisibility(ISDKScene &scene, const DisplayGroup &group)
{
    const QString id = QString::fromStdWString(group.id);
    if (!scene.setDisplayGroupVisibility(id, group.visible))
        ECS_ERROR << "failed to set display group visibility: " << id;
    for (const DisplayGroup &child : group.children)
        restoreVisibility(scene, child);
}

} // namespace

// The shown names are translated once, here. A name that is not in the map passes through
// shownName and storedName unchanged, so other presets have the same name on both sides.
ChartObjectsModel::ChartObjectsModel(QObject *parent)
    : QObject(parent),
      m_treeModel(new DisplayGroupsTreeModel(this)),
      m_presetNames{{"Base", tr("Base")}, {"Standard", tr("Standard")}, {"Full", tr("Full")}}
{
    // Clicks in the tree reach listeners through the same signal as changes made by this class.
    connect(m_treeModel, &DisplayGroupsTreeModel::groupsVisibleChanged, this,
            &ChartObjectsModel::displayGroupsVisibleChanged);
}

QStringList ChartObjectsModel::getPresetsList() const
{
    QStringList names = chartStore() ? chartStore()->getChartObjectsPresetsList() : QStringList();
    for (QString &name : names)
        name = shownName(name);
    return names;
}

QStringList ChartObjectsModel::getEditableChartObjectsPresetsList() const
{
    QStringList names;
    for (const QString &name : getPresetsList()) {
        if (isPresetEditable(name))
            names << name;
    }
    return names;
}

QString ChartObjectsModel::getCurrentPreset() const
{
    return shownName(settings::get(ChartSettings::CHART_OBJECTS_CURRENT_PRESET).toString());
}

// False without a store, which also blocks deletion.
bool ChartObjectsModel::isPresetEditable(const QString &name) const
{
    return chartStore() && !chartStore()->getStdPresetsList().contains(storedName(name));
}

bool ChartObjectsModel::loadPreset(const QString &name)
{
    return chartStore() && chartStore()->loadPreset(storedName(name));
}

bool ChartObjectsModel::deletePreset(const QString &name)
{
    // isPresetEditable has ruled out a missing store, so the pointer is used without another
    // check.
    if (!isPresetEditable(name) || !chartStore()->removeChartObjectsPreset(name))
        return false;
    chartStore()->loadPreset(settings::kStandardPresetName);
    return true;
}

bool ChartObjectsModel::isDisplayGroupVisible(const QString &group) const
{
    // Splitting an empty text would give one empty key, so it is answered before the scene is
    // asked.
    const ISDKScene *scene = group.isEmpty() ? nullptr : requireMainScene();
    if (!scene)
        return false;
    if (namesParameter(group))
        return isPortrayalVisible(*scene, group);
    const QStringList ids = group.split(kKeySeparator);
    // A key unknown to the scene counts as hidden: "A;B" with A shown and B unknown gives false
    // and a log line.
    return std::all_of(ids.begin(), ids.end(),
                       [scene](const QString &id) { return visibilityOf(*scene, id).value_or(false); });
}

bool ChartObjectsModel::setDisplayGroupVisible(const QString &group, bool visible)
{
    ISDKScene *scene = requireMainScene();
    if (!scene || !chartStore())
        return false;
    if (namesParameter(group)) {
        // An unknown parameter returns here, before anything is changed or signalled.
        ECS_REQUIRE(kPortrayalParameters.contains(group), "no pp parameter", return false);
        scene->setSceneParameter(kPortrayalParameters[group], visible);
    } else {
        for (const QString &id : group.split(kKeySeparator))
            showGroup(id, visible);
    }
    emit displayGroupsVisibleChanged();
    return true;
}

bool ChartObjectsModel::switchDisplayGroup(const QString &group)
{
    const ISDKScene *scene = requireMainScene();
    if (!scene || !chartStore())
        return false;
    // With A shown and B hidden, "A;B" ends with A hidden and B shown. A key that the scene does
    // not know is skipped, and the result is still true.
    for (const QString &id : group.split(kKeySeparator)) {
        if (const std::optional<bool> visible = visibilityOf(*scene, id))
            showGroup(id, !*visible);
    }
    emit displayGroupsVisibleChanged();
    return true;
}

// Needs a chart store, which both callers check first. The tree model's answer is ignored, because
// it is false whenever the group is not in the tree now selected.
void ChartObjectsModel::showGroup(const QString &id, bool visible)
{
    chartStore()->setDisplayGroupVisibility(id, visible);
    m_treeModel->setDisplayGroupVisibility(id, visible);
}

QObject *ChartObjectsModel::getDisplayGroupTreeModel() const
{
    return m_treeModel;
}

bool ChartObjectsModel::fillDisplayGroupsTrees()
{
    // Cleared first, so that without a scene no older snapshot is left for cancelling to restore.
    m_displayGroupsTrees.clear();
    const ISDKScene *scene = requireMainScene();
    // The tree model works on its own copy, so edits there leave this snapshot as it was taken.
    return scene && scene->getDisplayGroupsTrees(m_displayGroupsTrees) &&
           m_treeModel->setDisplayGroupsTrees(m_displayGroupsTrees);
}

void ChartObjectsModel::selectDisplayGroupTree(uint index)
{
    m_treeModel->selectTree(index);
}

void ChartObjectsModel::btnCancelEditingDisplayGroupsClicked()
{
    ISDKScene *scene = requireMainScene();
    if (!scene)
        return;
    for (const DisplayGroupsTree &tree : m_displayGroupsTrees)
        restoreVisibility(*scene, tree.root);
    // Only the tree model is emptied; the snapshot stays until clearDisplayGroupsTrees or the next
    // fill.
    m_treeModel->clear();
    emit displayGroupsVisibleChanged();
}

// Leaves the scene alone, so changes made while editing remain, and cancelling afterwards restores
// nothing.
void ChartObjectsModel::clearDisplayGroupsTrees()
{
    m_treeModel->clear();
    m_displayGroupsTrees.clear();
}

} // namespace qorvanta::ecs::gui
