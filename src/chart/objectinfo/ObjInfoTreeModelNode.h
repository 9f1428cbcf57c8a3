#pragma once

#include "core/TreeModel.h"
#include "platform/engine/ObjectInspectorInfo.h"

class ISDKScene;

namespace qorvanta::ecs::gui {

/// A row of the pick report: a cell, a feature, or a heading that has neither. Its parent node owns it; the Qt parent
/// only keeps QML from collecting it. GUI thread.
class ObjInfoTreeModelNode : public QObject, public TreeNode<ObjInfoTreeModelNode>
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(bool highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)

public:
    using TreeNode::children;

    /// The feature, if there is one, must outlive the node.
    ObjInfoTreeModelNode(QString name, QString alias, const ObjectInspectorFeature *feature, QObject *parent);
    ObjInfoTreeModelNode(std::shared_ptr<IChartCell> cell, QObject *parent);

    Q_INVOKABLE qorvanta::ecs::gui::ObjInfoTreeModelNode *parentNode() const { return TreeNode::parentNode(); }
    Q_INVOKABLE int pos() const { return row(); }
    Q_INVOKABLE int count() const { return childCount(); }
    Q_INVOKABLE QString name() const;
    Q_INVOKABLE QString alias() const;

    std::shared_ptr<IChartCell> cell() const { return m_cell; }
    /// Null for a node without a feature.
    const std::vector<ObjectInspectorFeatureAttribute> *attributes() const;
    void clear();

    bool highlighted() const { return m_highlighted; }
    /// Outlines the cell or highlights the feature on the main scene. The flag follows only when that was done.
    void setHighlighted(bool highlighted);

signals:
    void nameChanged(QString name);
    void highlightedChanged(bool highlighted);

private:
    bool showHighlight(ISDKScene &scene, bool shown) const;

    const ObjectInspectorFeature *m_feature = nullptr;
    std::shared_ptr<IChartCell> m_cell;
    QString m_name;
    QString m_alias;
    bool m_highlighted = false;
};

} // namespace qorvanta::ecs::gui
