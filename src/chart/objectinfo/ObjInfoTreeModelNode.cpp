/*
 * Gives a report row its texts, attributes and highlight, taken from a chart cell, a feature or,
 * for a heading, the stored texts alone. A highlight is first applied to the main scene, and the
 * flag changes after that succeeded. Cells are outlined through the cell boundary layer, features
 * through the scene itself.
 */
#include "chart/objectinfo/ObjInfoTreeModelNode.h"

#include "core/MainScene.h"
#include "platform/engine/IChartCell.h"
#include "platform/engine/ToolLayers.h"

namespace qorvanta::ecs::gui {

ObjInfoTreeModelNode::ObjInfoTreeModelNode(QString name, QString alias, const ObjectInspectorFeature *feature,
                                           QObject *parent)
    : QObject(parent), m_feature(feature), m_name(std::move(name)), m_alias(std::move(alias))
{}

// m_alias copies m_name, so m_name must stay declared before it.
ObjInfoTreeModelNode::ObjInfoTreeModelNode(std::shared_ptr<IChartCell> cell, QObject *parent)
    : QObject(parent), m_cell(std::move(cell)), m_name(tr("N/D")), m_alias(m_name)
{}

QString ObjInfoTreeModelNode::name() const
{
    QString name = m_name;
    // The cell is asked at each call; if getName leaves the text untouched, N/D remains.
    if (m_cell)
        m_cell->getName(name);
    return name;
}

QString ObjInfoTreeModelNode::alias() const
{
    QString alias = m_alias;
    if (m_cell)
        m_cell->getAlias(alias);
    return alias;
}

const std::vector<ObjectInspectorFeatureAttribute> *ObjInfoTreeModelNode::attributes() const
{
    return m_feature ? &m_feature->attributes : nullptr;
}

void ObjInfoTreeModelNode::clear()
{
    while (childCount() > 0)
        removeChild(childCount() - 1);
}

void ObjInfoTreeModelNode::setHighlighted(bool highlighted)
{
    ISDKScene *scene = requireMainScene();
    if (!scene || !showHighlight(*scene, highlighted))
        return;
    m_highlighted = highlighted;
    emit highlightedChanged(highlighted);
}

bool ObjInfoTreeModelNode::showHighlight(ISDKScene &scene, bool shown) const
{
    if (m_cell) {
        auto *layer = dynamic_cast<ICellBoundaryLayer *>(scene.getLayer(Layer::CellBoundary));
        ECS_REQUIRE(layer, "layer is nullptr", return false);
        return shown ? layer->showCellBoundaries({m_cell}) : layer->hideCellBoundaries({m_cell});
    }
    // The clearing call names no object, so changeObjectHighlight turns the features off before it
    // turns one on. A heading returns false and its flag stays off.
    if (m_feature)
        shown ? scene.highlightObject(m_feature->object) : scene.clearObjectHighlight();
    return m_feature != nullptr;
}

} // namespace qorvanta::ecs::gui
