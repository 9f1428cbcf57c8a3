#pragma once

#include <QAbstractItemModel>

#include <algorithm>
#include <memory>
#include <vector>

namespace qorvanta::ecs {

/// The links of a tree node. `Node` derives from it and adds the content.
template <class Node>
class TreeNode
{
public:
    Node *parentNode() const { return m_parent; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    const std::vector<std::unique_ptr<Node>> &children() const { return m_children; }

    /// Null for a row that does not exist.
    Node *child(int row) const { return row >= 0 && row < childCount() ? m_children[row].get() : nullptr; }

    /// Its position among its parent's children.
    int row() const
    {
        if (!m_parent)
            return 0;
        const auto &siblings = m_parent->children();
        return std::ranges::find(siblings, static_cast<const Node *>(this), &std::unique_ptr<Node>::get) -
               siblings.begin();
    }

    Node *appendChild(std::unique_ptr<Node> node) { return insertChild(childCount(), std::move(node)); }

    Node *insertChild(int row, std::unique_ptr<Node> node)
    {
        node->m_parent = static_cast<Node *>(this);
        return m_children.insert(m_children.begin() + std::clamp(row, 0, childCount()), std::move(node))->get();
    }

    void removeChild(int row)
    {
        if (child(row))
            m_children.erase(m_children.begin() + row);
    }

private:
    Node *m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
};

/// An item model over TreeNodes, whose root is not shown. A derived model adds the roles and the data. GUI thread.
template <class Node>
class TreeModel : public QAbstractItemModel
{
public:
    using QAbstractItemModel::QAbstractItemModel;
    using QObject::parent;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        return hasIndex(row, column, parent) ? createIndex(row, column, nodeOrRoot(parent)->child(row)) : QModelIndex();
    }

    QModelIndex parent(const QModelIndex &index) const override
    {
        const Node *node = nodeAt(index);
        return node ? indexOf(node->parentNode()) : QModelIndex();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        const Node *node = nodeOrRoot(parent);
        return node && parent.column() <= 0 ? node->childCount() : 0;
    }

    int columnCount(const QModelIndex & = {}) const override { return 1; }

    /// Null before the first `setRoot`.
    Node *root() const { return m_root.get(); }

    /// Null for an invalid index and for one of another model.
    Node *nodeAt(const QModelIndex &index) const
    {
        return index.model() == this ? static_cast<Node *>(index.internalPointer()) : nullptr;
    }

    QModelIndex indexOf(Node *node, int column = 0) const
    {
        return node && node != root() ? createIndex(node->row(), column, node) : QModelIndex();
    }

protected:
    void setRoot(std::unique_ptr<Node> root)
    {
        beginResetModel();
        m_root = std::move(root);
        endResetModel();
    }

    void removeNode(Node *node)
    {
        const int row = node->row();
        beginRemoveRows(indexOf(node->parentNode()), row, row);
        node->parentNode()->removeChild(row);
        endRemoveRows();
    }

    /// Takes over a node that is in no tree: before an existing row, or at the end for a negative one.
    bool adoptNode(Node *node, const QModelIndex &parent, int row)
    {
        Node *owner = nodeOrRoot(parent);
        if (!owner || !node || node == root() || node->parentNode() || row >= owner->childCount())
            return false;
        if (row < 0)
            row = owner->childCount();
        beginInsertRows(parent, row, row);
        owner->insertChild(row, std::unique_ptr<Node>(node));
        endInsertRows();
        return true;
    }

    /// A negative row stands for the last.
    bool removeNodeAt(const QModelIndex &parent, int row)
    {
        Node *node = nodeAt(index(row < 0 ? rowCount(parent) - 1 : row, 0, parent));
        if (node)
            removeNode(node);
        return node != nullptr;
    }

    void notifyNode(Node *node)
    {
        if (node && node != root())
            emit dataChanged(indexOf(node), indexOf(node, columnCount() - 1));
    }

private:
    Node *nodeOrRoot(const QModelIndex &index) const { return index.isValid() ? nodeAt(index) : root(); }

    std::unique_ptr<Node> m_root;
};

} // namespace qorvanta::ecs
