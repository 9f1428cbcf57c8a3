#pragma once

#include "core/TreeModel.h"
#include "platform/engine/IChartCell.h"
#include "platform/engine/SencRecords.h"

#include <functional>

/// A row of the charts tree: a dataset, or one of its cells. The root has neither.
class TreeNode : public QObject, public qorvanta::ecs::TreeNode<TreeNode>
{
    Q_OBJECT
    using Links = qorvanta::ecs::TreeNode<TreeNode>;

public:
    /// Only a dataset can be mixed.
    enum State { Shown, Hidden, Mixed };

    explicit TreeNode(std::shared_ptr<IChartDataSet> dataset = {}, std::shared_ptr<IChartCell> cell = {});

    using Links::children;
    Q_INVOKABLE TreeNode *parentNode() const { return Links::parentNode(); }
    Q_INVOKABLE int count() const { return childCount(); }
    Q_INVOKABLE int pos() const { return row(); }

    std::shared_ptr<IChartDataSet> datasetPtr() const { return m_dataset; }
    std::shared_ptr<IChartCell> cellPtr() const { return m_cell; }

    State frameState = Hidden;
    State visibilityState = Shown;

private:
    std::shared_ptr<IChartDataSet> m_dataset;
    std::shared_ptr<IChartCell> m_cell;
};

/// The installed datasets and their cells, and what the operator does to them. GUI thread.
class SencTreeModel : public qorvanta::ecs::TreeModel<TreeNode>
{
    Q_OBJECT
    Q_PROPERTY(QVariantList roles READ roles CONSTANT)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        ScaleRole,
        EditionRole,
        EditionDateRole,
        UpdateRole,
        LastUpdateRole,
        OfficialRole,
        InfoRole,
        AgencyRole,
        CertRole,
        CoverRole,
        ShowRole,
        ActualRole,
        /// False for a cell that cannot be read, and so is not drawn whatever its switch says.
        ReadableRole,
    };

    explicit SencTreeModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariantList roles() const;

    void setDatasets(const std::vector<std::shared_ptr<IChartDataSet>> &datasets);

    Q_INVOKABLE TreeNode *getNodeByIndex(const QModelIndex &index) const { return nodeAt(index); }
    Q_INVOKABLE QModelIndex getIndexByNode(TreeNode *node) const { return indexOf(node); }
    Q_INVOKABLE TreeNode *getNodeByRow(int row) const { return root()->child(row); }
    /// Takes the node over when it is inserted. A negative position appends; any other must be that of a row.
    Q_INVOKABLE bool insertNode(TreeNode *childNode, const QModelIndex &parent = {}, int pos = -1)
    {
        return adoptNode(childNode, parent, pos);
    }
    /// A negative position stands for the last row.
    Q_INVOKABLE bool removeNode(const QModelIndex &parent = {}, int pos = -1) { return removeNodeAt(parent, pos); }

    Q_INVOKABLE bool rootIsParent(const QModelIndex &index) const { return nodeAt(index) && !index.parent().isValid(); }
    /// Those that may receive charts.
    Q_INVOKABLE QStringList datasetNames() const;
    Q_INVOKABLE QString getNameByIndex(const QModelIndex &index) const { return data(index, NameRole).toString(); }
    Q_INVOKABLE bool availableToModify(const QModelIndex &index) const;
    Q_INVOKABLE bool lockedToModify(const QString &dbName) const;

public slots:
    void deleteDataset(const QModelIndex &index);
    void setDatasetVisibility(const QModelIndex &index, bool visible);
    void setDatasetFrameVisibility(const QModelIndex &index, bool visible);
    void goToChart(const QModelIndex &index);

signals:
    /// After every attempt that reached the engine.
    void chartDeleted(QString ds, ChartInstallationResults res);

private:
    /// Switches the frames or the data of a row's cells through `apply`, and lets the rows concerned follow.
    void switchRow(const QModelIndex &index, Role role, bool visible,
                   const std::function<bool(const ChartCells &)> &apply);
    void setState(TreeNode &node, Role role, TreeNode::State state);
    QVariant cellData(const IChartCell &cell, int role) const;
};
