#pragma once

#include "core/TreeModel.h"

class ISDKScene;
struct DisplayGroup;

namespace qorvanta::ecs::gui {

class DisplayGroupsTreeModel;

/// One row of the display-group tree. The root has neither group nor model. GUI thread.
class DisplayGroupTreeNode : public QObject, public TreeNode<DisplayGroupTreeNode>
{
    Q_OBJECT

public:
    /// With a child for each of the group's children. The group must outlive the node.
    explicit DisplayGroupTreeNode(DisplayGroupsTreeModel *treeModel = nullptr, DisplayGroup *group = nullptr);

    using TreeNode::children;
    const DisplayGroup *group() const { return m_group; }

    Q_INVOKABLE qorvanta::ecs::gui::DisplayGroupTreeNode *parentNode() const { return TreeNode::parentNode(); }
    Q_INVOKABLE int pos() const { return row(); }
    Q_INVOKABLE int count() const { return childCount(); }

    /// The first node of that group, here or below, parents before children; null when there is none.
    DisplayGroupTreeNode *find(const QString &id);
    /// Switches the group and its subtree. Where the scene refuses a group, those below it stay as they are.
    void switchVisibility(ISDKScene &scene, bool visible);

private:
    DisplayGroupsTreeModel *const m_treeModel;
    DisplayGroup *const m_group;
};

} // namespace qorvanta::ecs::gui
