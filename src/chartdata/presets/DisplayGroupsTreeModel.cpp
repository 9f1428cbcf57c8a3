/*
 * Holds a translated copy of the display-group trees and presents one of them at a time to the
 * views. setDisplayGroupsTrees stores the copy, and selectTree then builds nodes that point into
 * it, so m_trees must stay unchanged while those nodes are in use. Visibility changes, whether
 * from a click or from a caller, run through the node's switchVisibility, which updates the scene
 * and the copy together.
 */
#include "chartdata/presets/DisplayGroupsTreeModel.h"

#include "core/MainScene.h"
#include "settings/Settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorvanta::ecs::gui {
namespace {

using settings::ChartSettings;
using settings::EcsSettings;

constexpr const char *kCaptionsPath = ":/ts/viewing_groups_ts.json";

// Each failure gives an empty object, with which the groups simply keep the names they came with.
QJsonObject readCaptions()
{
    QFile file(kCaptionsPath);
    ECS_REQUIRE(file.exists(), "Translate file not exist", return {});
    ECS_REQUIRE(file.open(QIODevice::ReadOnly | QIODevice::Text), "Failed to open translate file", return {});
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    ECS_REQUIRE(!document.isNull(), "invalid json document", return {});
    return document.object();
}

void translate(DisplayGroup &group, const QJsonObject &captions, const QString &language)
{
    // Captions are keyed by group id, then by language. If either is missing the lookup yields an
    // empty text, and the name stays.
    const QString caption = captions[QString::fromStdWString(group.id)][language].toString();
    if (!caption.isEmpty())
        group.name = caption.toStdWString();
    for (DisplayGroup &child : group.children)
        translate(child, captions, language);
}

} // namespace

DisplayGroupsTreeModel::DisplayGroupsTreeModel(QObject *parent) : TreeModel(parent)
{
    qRegisterMetaType<DisplayGroupTreeNode *>();
    setRoles({"dataRole"});
    // Gives the model an empty root from the start, which setDisplayGroupVisibility uses without a
    // null check.
    clear();
}

QVariant DisplayGroupsTreeModel::data(const QModelIndex &index, int role) const
{
    const DisplayGroupTreeNode *node = nodeAt(index);
    // The row's value is a pair, visibility first and then name; a node without a group has no
    // data.
    if (role != kDataRole || !node || !node->group())
        return {};
    return QVariantList{node->group()->visible, QString::fromStdWString(node->group()->name)};
}

QVariantList DisplayGroupsTreeModel::roles() const
{
    return {m_roleNamesById.begin(), m_roleNamesById.end()};
}

void DisplayGroupsTreeModel::setRoles(const QVariantList &names)
{
    // Numbers follow on from the roles already there: the first name gets kDataRole, the next
    // kDataRole + 1.
    for (const QVariant &name : names)
        m_roleNamesById.insert(kDataRole + m_roleNamesById.size(), name.toByteArray());
}

bool DisplayGroupsTreeModel::setDisplayGroupsTrees(const std::vector<DisplayGroupsTree> &trees)
{
    // Old nodes point into m_trees, so they have to go before it is overwritten. The root stays
    // empty until selectTree is called.
    clear();
    m_trees = trees;
    translateTrees();
    return true;
}

void DisplayGroupsTreeModel::translateTrees()
{
    const QString language = settings::get(EcsSettings::SYSTEM_LANGUAGE).toString();
    const QJsonObject captions = readCaptions();
    for (DisplayGroupsTree &tree : m_trees)
        translate(tree.root, captions, language);
}

bool DisplayGroupsTreeModel::selectTree(unsigned number)
{
    // With three trees, 0 to 2 are valid; for 3 the tree now shown stays in place.
    if (number >= m_trees.size())
        return false;
    // The top node carries no group, so the root group of the tree gets no row and its children
    // become the top rows.
    auto top = std::make_unique<DisplayGroupTreeNode>();
    for (DisplayGroup &group : m_trees[number].root.children)
        top->appendChild(std::make_unique<DisplayGroupTreeNode>(this, &group));
    setRoot(std::move(top));
    return true;
}

void DisplayGroupsTreeModel::clear()
{
    // The root is replaced before the trees are dropped, since its nodes refer to their groups.
    setRoot(std::make_unique<DisplayGroupTreeNode>());
    m_trees.clear();
}

// Searches only the selected tree. True means that the node was found, even if the scene refused
// the change.
bool DisplayGroupsTreeModel::setDisplayGroupVisibility(const QString &id, bool visible)
{
    ISDKScene *scene = requireMainScene();
    DisplayGroupTreeNode *node = root()->find(id);
    if (!scene || !node)
        return false;
    node->switchVisibility(*scene, visible);
    return true;
}

void DisplayGroupsTreeModel::onGroupCheckboxClicked(const QModelIndex &index)
{
    ISDKScene *scene = requireMainScene();
    DisplayGroupTreeNode *node = nodeAt(index);
    if (!scene || !node || !node->group())
        return;
    const QString id = QString::fromStdWString(node->group()->id);
    bool visible = false;
    // The state comes from the scene and not from the node, so a click inverts what the chart
    // shows now.
    if (!scene->getDisplayGroupVisibility(id, visible)) {
        ECS_ERROR << "failed to get display group visibility: " << id;
        return;
    }
    // The whole subtree takes the new value of the clicked group; children are not inverted one by
    // one.
    node->switchVisibility(*scene, !visible);
    emit groupsVisibleChanged();

    // The preset keeps its name, but those who follow it must look again at what is shown.
    if (auto *store = settings::store<ChartSettings>())
        emit store->settingChanged(ChartSettings::CHART_OBJECTS_CURRENT_PRESET, {});
}

} // namespace qorvanta::ecs::gui
