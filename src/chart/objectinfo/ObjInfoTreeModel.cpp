/*
 * Presents a pick report as a tree with a branch for chart cells and one for objects, and hands
 * the details of a chosen row to the table model. setObjectInfo copies the report into
 * m_objectInfo, and buildTree makes feature nodes that point into that copy, so its features must
 * stay in place while the nodes exist. The table model can hold a pointer into it too and is
 * emptied before the copy is replaced. Highlighting goes through the nodes to the main scene, and
 * data() reports the resulting flags.
 */
#include "chart/objectinfo/ObjInfoTreeModel.h"

#include "chart/objectinfo/ObjInfoTableModel.h"
#include "core/MainScene.h"
#include "core/ecsUtils.h"
#include "platform/engine/IChartObject.h"
#include "platform/support/Notify.h"
#include "settings/EcsSettings.h"
#include "settings/Settings.h"

#include <algorithm>

namespace qorvanta::ecs::gui {

namespace {

using settings::EcsSettings;

// In characters. infoText() adds the unit after the cut, so a long value does not lose it.
constexpr int kSummaryValueLength = 20;
const QString kSeparator = QStringLiteral(" | ");

} // namespace

// Shared by the instances: setRoles takes its ids from here, so a model made while the first still
// lives gets higher ones.
int ObjInfoTreeModel::s_nextRoleId = NameRole;

ObjInfoTreeModel::ObjInfoTreeModel(QObject *parent) : TreeModel(parent)
{
    // The headings hang below root(), so the root has to be set first.
    setRoot(std::make_unique<ObjInfoTreeModelNode>(QStringLiteral("root"), QString(), nullptr, this));
    m_mapNode = addHeading(root(), tr("Chart"));
    m_objectsNode = addHeading(root(), tr("Object"));
    // The order must match Role. Ids are handed out in sequence, so the first model's names get
    // 257 to 260, the values that data() switches on.
    setRoles({"nameRole", "aliasRole", "infoRole", "highlightRole"});
}

ObjInfoTreeModel::~ObjInfoTreeModel()
{
    // The module may be started again in this process, and its pages need the first ids.
    if (m_roleNames.contains(NameRole))
        s_nextRoleId = NameRole;
}

void ObjInfoTreeModel::initialize(ObjInfoTableModel *tableModel)
{
    m_tableModel = tableModel;
    if (!settings::store<EcsSettings>())
        return;
    // The pointer is checked at each call, so a table model that has been destroyed is skipped.
    const auto passCode = [this](const QVariant &code) {
        if (m_tableModel)
            m_tableModel->setCurrentCode(code.toString());
    };
    settings::watch({EcsSettings::SYSTEM_USING_CODE}, this, passCode);
    passCode(settings::get(EcsSettings::SYSTEM_USING_CODE));
}

void ObjInfoTreeModel::setObjectInfo(const ObjectInspectorInfo &objectInfo)
{
    // Has to run while the old nodes and their features still exist, since it goes through them to
    // clear the scene.
    clearHighlight();
    emit openObjectInfo();

    // Nodes and table point into the old report.
    if (m_tableModel)
        m_tableModel->setAtt(nullptr);
    beginResetModel();
    m_mapNode->clear();
    m_objectsNode->clear();
    // Must come after the nodes are cleared, as they point into the report that is overwritten,
    // and before buildTree, which links nodes to the elements of this member.
    m_objectInfo = objectInfo;
    buildTree();
    endResetModel();

    const QGeoCoordinate &position = m_objectInfo.coordinate;
    setCoordinates(ecsUtils::latToStr(position.latitude()) + ' ' + ecsUtils::lonToStr(position.longitude()));
    setExtendedInfoObjectName({});
    setWidgetMode(TreeMode);
}

void ObjInfoTreeModel::buildTree()
{
    for (const auto &cell : m_objectInfo.cells)
        m_mapNode->appendChild(std::make_unique<ObjInfoTreeModelNode>(cell, this));

    // Sorting comes before the nodes are made: they keep the address of their feature, and a later
    // sort would put another feature there. Equal keys keep the order of the report. Each feature
    // needs an object here.
    std::stable_sort(m_objectInfo.features.begin(), m_objectInfo.features.end(),
                     [](const auto &a, const auto &b) { return a.object->getOrderKey() < b.object->getOrderKey(); });
    for (const ObjectInspectorFeature &feature : m_objectInfo.features) {
        ObjInfoTreeModelNode *featureNode = addFeature(m_objectsNode, feature);
        // Taken by reference, because addFeature stores the address of each slave; a copy would be
        // gone after the loop.
        for (const auto &[groupName, slaves] : feature.slaves) {
            const QString heading = QString::fromStdWString(groupName) + QStringLiteral(" (%1)").arg(slaves.size());
            ObjInfoTreeModelNode *groupNode = addHeading(featureNode, heading);
            for (const ObjectInspectorFeature &slave : slaves)
                addFeature(groupNode, slave);
        }
    }
}

// Having neither feature nor cell, a heading gives an empty summary and can be neither opened nor
// highlighted. The parent owns the node; the returned pointer serves to hang children below it.
ObjInfoTreeModelNode *ObjInfoTreeModel::addHeading(ObjInfoTreeModelNode *parent, const QString &name)
{
    return parent->appendChild(std::make_unique<ObjInfoTreeModelNode>(name, QString(), nullptr, this));
}

ObjInfoTreeModelNode *ObjInfoTreeModel::addFeature(ObjInfoTreeModelNode *parent, const ObjectInspectorFeature &feature)
{
    return parent->appendChild(std::make_unique<ObjInfoTreeModelNode>(
        QString::fromStdWString(feature.name), QString::fromStdWString(feature.alias), &feature, this));
}

QVariant ObjInfoTreeModel::data(const QModelIndex &index, int role) const
{
    const ObjInfoTreeModelNode *node = nodeAt(index);
    if (!node)
        return {};
    switch (role) {
    case NameRole: return node->name();
    case AliasRole: return node->alias();
    case InfoRole: return infoText(*node);
    case HighlightRole: return node->highlighted();
    default: return {};
    }
}

QString ObjInfoTreeModel::infoText(const ObjInfoTreeModelNode &node) const
{
    QStringList parts;
    if (const auto *attributes = node.attributes()) {
        for (const ObjectInspectorFeatureAttribute &attribute : *attributes) {
            const auto [value, unit] =
                m_tableModel ? m_tableModel->shownValueAndUnit(attribute) : std::pair<QString, QString>();
            const QString shortValue = value.left(kSummaryValueLength).replace('\n', ' ');
            // Each piece ends in the separator, giving "A: 1 m | B: 2 | ", while the cell summary
            // below has none at its end. Without a table model the names appear with blank values.
            parts << QString::fromStdWString(attribute.name) + ": " + shortValue + unit + kSeparator;
        }
        return parts.join(QString());
    }
    if (const auto cell = node.cell()) {
        for (const auto &[name, value] : ObjInfoTableModel::cellRows(*cell))
            parts << name + ": " + value;
    }
    return parts.join(kSeparator);
}

QVariantList ObjInfoTreeModel::roles() const
{
    // The names come in the order of the hash, which need not be that of the ids.
    return {m_roleNames.begin(), m_roleNames.end()};
}

void ObjInfoTreeModel::setRoles(const QVariantList &roles)
{
    for (const QVariant &role : roles)
        m_roleNames.insert(s_nextRoleId++, role.toByteArray());
}

bool ObjInfoTreeModel::insertNode(ObjInfoTreeModelNode *childNode, const QModelIndex &parent, int pos)
{
    ObjInfoTreeModelNode *parentNode = getNode(parent);
    // With three children, a pos of 2 inserts before the last, 3 is refused and -1 appends as row
    // 3. A node that already has a parent is refused because it would get two owners. After false
    // the caller still owns the node.
    if (!parentNode || !childNode || childNode->parentNode() || childNode == root() || pos >= parentNode->count())
        return false;
    const int row = pos < 0 ? parentNode->count() : pos;
    childNode->setParent(this);
    beginInsertRows(parent, row, row);
    parentNode->insertChild(row, std::unique_ptr<ObjInfoTreeModelNode>(childNode));
    endInsertRows();
    return true;
}

bool ObjInfoTreeModel::removeNode(const QModelIndex &parent, int pos)
{
    ObjInfoTreeModelNode *node = getNode(parent) ? getNode(parent)->child(pos) : nullptr;
    // Both pointers are used elsewhere without a check, so these nodes must live as long as the
    // model.
    if (!node || node == m_mapNode || node == m_objectsNode)
        return false;
    TreeModel::removeNode(node);
    return true;
}

bool ObjInfoTreeModel::rootIsParent(const QModelIndex &index) const
{
    return nodeAt(index) && nodeAt(index)->parentNode() == root();
}

void ObjInfoTreeModel::extendedInfoClicked(const QModelIndex &index)
{
    const ObjInfoTreeModelNode *node = nodeAt(index);
    if (!m_tableModel || !node)
        return;
    // A feature without attributes has no cell either, so it stays closed, as a heading does.
    if (node->attributes() && !node->attributes()->empty())
        m_tableModel->setAtt(node->attributes());
    else if (node->cell())
        m_tableModel->setCell(node->cell());
    else
        return;
    setExtendedInfoObjectName(node->name());
    setWidgetMode(ExtendedInfoMode);
}

bool ObjInfoTreeModel::changeObjectHighlight(const QModelIndex &index)
{
    ISDKScene *scene = requireMainScene();
    ObjInfoTreeModelNode *node = nodeAt(index);
    if (!scene || !node)
        return false;

    // The sweep also clears the clicked feature, so the toggle below turns it on again: a second
    // click keeps it highlighted. Cells skip the sweep and toggle independently, so several can be
    // outlined together.
    if (node->parentNode() != m_mapNode)
        setNodeHighlightOff(m_objectsNode);
    node->setHighlighted(!node->highlighted());
    // Centres on the position of the report, not on the object's own. If the scene refused the
    // highlight, the flag is still off and the chart stays put.
    if (node->highlighted())
        scene->setCenter(m_objectInfo.coordinate);
    notifyNode(node);
    return node->highlighted();
}

// Covers the node and its whole subtree, including rows whose flag is already off.
void ObjInfoTreeModel::setNodeHighlightOff(ObjInfoTreeModelNode *node)
{
    node->setHighlighted(false);
    notifyNode(node);
    for (const auto &child : node->children())
        setNodeHighlightOff(child.get());
}

void ObjInfoTreeModel::setCoordinates(const QString &coordinates)
{
    support::setAndNotify(this, m_coordinates, coordinates, &ObjInfoTreeModel::coordinatesChanged);
}

void ObjInfoTreeModel::setWidgetMode(int widgetMode)
{
    support::setAndNotify(this, m_widgetMode, widgetMode, &ObjInfoTreeModel::widgetModeChanged);
}

void ObjInfoTreeModel::setExtendedInfoObjectName(const QString &extendedInfoObjectName)
{
    support::setAndNotify(this, m_extendedInfoObjectName, extendedInfoObjectName,
                          &ObjInfoTreeModel::extendedInfoObjectNameChanged);
}

} // namespace qorvanta::ecs::gui
