/*
 * Mirrors a display group and its children as tree nodes, and passes a visibility change down from
 * a node to the scene, the group data and the views.
 */
#include "chartdata/presets/DisplayGroupTreeNode.h"

#include "chartdata/presets/DisplayGroupsTreeModel.h"
#include "core/Log.h"
#include "platform/engine/ISDKScene.h"

#include <QQmlEngine>

namespace qorvanta::ecs::gui {

DisplayGroupTreeNode::DisplayGroupTreeNode(DisplayGroupsTreeModel *treeModel, DisplayGroup *group)
    : m_treeModel(treeModel), m_group(group)
{
    // Nodes have no QObject parent, so QML would otherwise take ownership of one returned by
    // parentNode and could delete it while the tree still holds it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    if (!group)
        return;
    // Each node keeps the address of an element in this vector, which must not be resized while
    // the nodes exist.
    for (DisplayGroup &child : group->children)
        appendChild(std::make_unique<DisplayGroupTreeNode>(treeModel, &child));
}

DisplayGroupTreeNode *DisplayGroupTreeNode::find(const QString &id)
{
    if (m_group && m_group->id == id.toStdWString())
        return this;
    for (const auto &node : children()) {
        if (DisplayGroupTreeNode *found = node->find(id))
            return found;
    }
    return nullptr;
}

void DisplayGroupTreeNode::switchVisibility(ISDKScene &scene, bool visible)
{
    if (!m_group || !m_treeModel)
        return;
    const QString id = QString::fromStdWString(m_group->id);
    if (!scene.setDisplayGroupVisibility(id, visible)) {
        ECS_ERROR << "failed to set display group visibility: " << id;
        return;
    }
    ECS_TRACE << "set visibility " << int(visible) << " for group:" << id << "("
              << QString::fromStdWString(m_group->name) << ")";
    // Updated only once the scene has accepted, so the row shows what the scene has.
    m_group->visible = visible;
    const QModelIndex index = m_treeModel->getIndexByNode(this);
    emit m_treeModel->dataChanged(index, index);

    for (const auto &node : children())
        node->switchVisibility(scene, visible);
}

} // namespace qorvanta::ecs::gui
