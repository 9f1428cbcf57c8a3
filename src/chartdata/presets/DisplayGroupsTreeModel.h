#pragma once

#include "chartdata/presets/DisplayGroupTreeNode.h"
#include "platform/engine/DisplayGroup.h"

namespace qorvanta::ecs::gui {

/// Shows one of a scene's display-group trees as rows that switch their groups on the main scene. GUI thread.
class DisplayGroupsTreeModel : public TreeModel<DisplayGroupTreeNode>
{
    Q_OBJECT
    Q_PROPERTY(QVariantList roles READ roles WRITE setRoles NOTIFY rolesChanged)

public:
    /// A list of the group's visibility and its caption.
    static constexpr int kDataRole = Qt::UserRole + 1;

    explicit DisplayGroupsTreeModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return m_roleNamesById; }
    QVariantList roles() const;
    /// Registers further role names, which have no data.
    void setRoles(const QVariantList &names);

    /// Takes a copy, with the captions in the system language. There are no rows until a tree is selected.
    bool setDisplayGroupsTrees(const std::vector<DisplayGroupsTree> &trees);
    bool selectTree(unsigned number);
    void clear();
    size_t getTreesCount() const { return m_trees.size(); }
    /// Switches that group's row and its subtree. False when no row shows it.
    bool setDisplayGroupVisibility(const QString &id, bool visible);

    Q_INVOKABLE qorvanta::ecs::gui::DisplayGroupTreeNode *getNodeByIndex(const QModelIndex &index) const
    {
        return nodeAt(index);
    }
    Q_INVOKABLE qorvanta::ecs::gui::DisplayGroupTreeNode *getNodeByRow(int row) const { return root()->child(row); }
    Q_INVOKABLE QModelIndex getIndexByNode(qorvanta::ecs::gui::DisplayGroupTreeNode *node) const
    {
        return indexOf(node);
    }
    Q_INVOKABLE bool rootIsParent(const QModelIndex &index) const
    {
        return index.isValid() && !parent(index).isValid();
    }
    /// Inserts before an existing row, or appends for a negative `pos`. On success the model owns the node.
    Q_INVOKABLE bool insertNode(qorvanta::ecs::gui::DisplayGroupTreeNode *node, const QModelIndex &parent = {},
                                int pos = -1)
    {
        return adoptNode(node, parent, pos);
    }
    /// A negative `pos` is the last row.
    Q_INVOKABLE bool removeNode(const QModelIndex &parent = {}, int pos = -1) { return removeNodeAt(parent, pos); }

public slots:
    /// Inverts what the scene shows of the row's group, whatever the row's mark says.
    void onGroupCheckboxClicked(const QModelIndex &index);

signals:
    void groupsVisibleChanged();
    void rolesChanged();

private:
    void translateTrees();

    std::vector<DisplayGroupsTree> m_trees; ///< the nodes point into it
    QHash<int, QByteArray> m_roleNamesById;
};

} // namespace qorvanta::ecs::gui
