#pragma once

#include "chart/objectinfo/ObjInfoTreeModelNode.h"

#include <QPointer>

namespace qorvanta::ecs::gui {

class ObjInfoTableModel;

/// The pick report as a tree: the cells under "Chart", the features and their slaves under "Object". GUI thread.
class ObjInfoTreeModel : public TreeModel<ObjInfoTreeModelNode>
{
    Q_OBJECT
    Q_PROPERTY(QString coordinates READ coordinates WRITE setCoordinates NOTIFY coordinatesChanged)
    Q_PROPERTY(int widgetMode READ widgetMode WRITE setWidgetMode NOTIFY widgetModeChanged)
    Q_PROPERTY(QString extendedInfoObjectName READ extendedInfoObjectName WRITE setExtendedInfoObjectName NOTIFY
                   extendedInfoObjectNameChanged)
    Q_PROPERTY(QVariantList roles READ roles WRITE setRoles NOTIFY rolesChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, AliasRole, InfoRole, HighlightRole };
    enum WidgetMode { TreeMode, ExtendedInfoMode };

    explicit ObjInfoTreeModel(QObject *parent = nullptr);
    ~ObjInfoTreeModel() override;

    void initialize(ObjInfoTableModel *tableModel);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return m_roleNames; }
    QVariantList roles() const;
    /// Adds the names under the next free role ids.
    void setRoles(const QVariantList &roles);

    QString coordinates() const { return m_coordinates; }
    int widgetMode() const { return m_widgetMode; }
    QString extendedInfoObjectName() const { return m_extendedInfoObjectName; }

    Q_INVOKABLE qorvanta::ecs::gui::ObjInfoTreeModelNode *getNodeByIndex(const QModelIndex &index) const
    {
        return nodeAt(index);
    }
    Q_INVOKABLE QModelIndex getIndexByNode(qorvanta::ecs::gui::ObjInfoTreeModelNode *node) const
    {
        return indexOf(node);
    }
    Q_INVOKABLE qorvanta::ecs::gui::ObjInfoTreeModelNode *getNodeByRow(int row) const { return root()->child(row); }
    /// Takes over a node that is in no tree yet, before an existing child or, for a negative `pos`, at the end.
    Q_INVOKABLE bool insertNode(qorvanta::ecs::gui::ObjInfoTreeModelNode *childNode, const QModelIndex &parent = {},
                                int pos = -1);
    /// The two top nodes always stay.
    Q_INVOKABLE bool removeNode(const QModelIndex &parent = {}, int pos = -1);
    Q_INVOKABLE bool rootIsParent(const QModelIndex &index) const;
    Q_INVOKABLE QModelIndex getMapNodeIndex() const { return indexOf(m_mapNode); }
    Q_INVOKABLE QModelIndex getObjectsNodeIndex() const { return indexOf(m_objectsNode); }
    Q_INVOKABLE int getObjectNodeRow() const { return m_objectsNode->pos(); }

public slots:
    void setObjectInfo(const ObjectInspectorInfo &objectInfo);
    /// Opens a cell's or a feature's details in the table model.
    void extendedInfoClicked(const QModelIndex &index);
    /// Toggles a cell's outline, or makes a feature the one highlighted object. Gives the row's flag afterwards.
    bool changeObjectHighlight(const QModelIndex &index);
    void clearHighlight() { setNodeHighlightOff(root()); }

    void setCoordinates(const QString &coordinates);
    void setWidgetMode(int widgetMode);
    void setExtendedInfoObjectName(const QString &extendedInfoObjectName);

signals:
    void openObjectInfo();
    void coordinatesChanged(QString coordinates);
    void widgetModeChanged(int widgetMode);
    void extendedInfoObjectNameChanged(QString extendedInfoObjectName);
    void rolesChanged();

private:
    ObjInfoTreeModelNode *getNode(const QModelIndex &index) const { return index.isValid() ? nodeAt(index) : root(); }
    ObjInfoTreeModelNode *addHeading(ObjInfoTreeModelNode *parent, const QString &name);
    ObjInfoTreeModelNode *addFeature(ObjInfoTreeModelNode *parent, const ObjectInspectorFeature &feature);
    void buildTree();
    QString infoText(const ObjInfoTreeModelNode &node) const;
    void setNodeHighlightOff(ObjInfoTreeModelNode *node);

    static int s_nextRoleId;

    ObjInfoTreeModelNode *m_mapNode = nullptr;
    ObjInfoTreeModelNode *m_objectsNode = nullptr;
    QHash<int, QByteArray> m_roleNames;
    QString m_coordinates;
    ObjectInspectorInfo m_objectInfo;
    QPointer<ObjInfoTableModel> m_tableModel;
    int m_widgetMode = TreeMode;
    QString m_extendedInfoObjectName;
};

} // namespace qorvanta::ecs::gui
