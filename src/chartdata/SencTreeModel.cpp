#include "chartdata/SencTreeModel.h"

#include "chartdata/SencAccess.h"
#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "platform/engine/ToolLayers.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"

#include <QQmlEngine>

namespace ecs = qorvanta::ecs;

namespace {

constexpr const char *kRoleNames[] = {"nameRole",       "scaleRole",    "editionRole", "editionDateRole", "updateRole",
                                      "lastUpdateRole", "officialRole", "infoRole",    "agencyRole",      "certRole",
                                      "coverRole",      "showRole",     "actualRole",  "readableRole"};

TreeNode::State stateOf(bool shown)
{
    return shown ? TreeNode::Shown : TreeNode::Hidden;
}

TreeNode::State &switchOf(TreeNode &node, int role)
{
    return role == SencTreeModel::CoverRole ? node.frameState : node.visibilityState;
}

/// A dataset's state as that of its cells taken together.
TreeNode::State aggregate(const TreeNode &dataset, int role)
{
    const auto isShown = [role](const auto &cell) { return switchOf(*cell, role) == TreeNode::Shown; };
    if (std::ranges::all_of(dataset.children(), isShown))
        return TreeNode::Shown;
    return std::ranges::any_of(dataset.children(), isShown) ? TreeNode::Mixed : TreeNode::Hidden;
}

/// Null, without a log line, while there is no scene or it has no such layer.
ICellBoundaryLayer *frameLayer()
{
    const ISDKScene *scene = ecs::sdkScene();
    return scene ? dynamic_cast<ICellBoundaryLayer *>(scene->getLayer(Layer::CellBoundary)) : nullptr;
}

} // namespace

TreeNode::TreeNode(std::shared_ptr<IChartDataSet> dataset, std::shared_ptr<IChartCell> cell)
    : m_dataset(std::move(dataset)), m_cell(std::move(cell))
{
    // It has no QObject parent, so QML would otherwise collect a node that it is handed.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

SencTreeModel::SencTreeModel(QObject *parent) : TreeModel(parent)
{
    setRoot(std::make_unique<TreeNode>());
}

QVariant SencTreeModel::data(const QModelIndex &index, int role) const
{
    TreeNode *node = nodeAt(index);
    if (!node)
        return {};
    const std::shared_ptr<IChartCell> cell = node->cellPtr();
    switch (role) {
    case NameRole: return support::shownNameOf(cell ? ecs::nameOf(cell) : ecs::nameOf(node->datasetPtr()));
    case CoverRole:
    case ShowRole: return int(switchOf(*node, role));
    case AgencyRole: return QString("");
    case CertRole: return cell ? cellData(*cell, role) : QString("");
    case ReadableRole: return !cell || cell->isReadable();
    default: return cell ? cellData(*cell, role) : QVariant();
    }
}

QVariant SencTreeModel::cellData(const IChartCell &cell, int role) const
{
    const QString missing = tr("n/d");
    const auto attribute = [&cell](CellAttribute id, QVariant otherwise) {
        cell.getAttributeValue(id, otherwise);
        return otherwise;
    };
    const auto date = [&](CellAttribute id, const QString &prefix = {}) -> QString {
        const qint64 timeMs = attribute(id, {}).toLongLong();
        return timeMs == 0 ? missing : QString(prefix + ecs::fixedDateText(timeMs));
    };

    // What the catalogue holds of a cell that cannot be read is not what the chart shows, as nothing of it is drawn.
    if (!cell.isReadable()) {
        switch (role) {
        case EditionRole:
        case EditionDateRole:
        case UpdateRole:
        case LastUpdateRole:
        case OfficialRole: return QString();
        case ActualRole: return tr("Not drawn");
        default: break;
        }
    }
    switch (role) {
    case ScaleRole: return attribute(CellAttribute::CompilationScale, {});
    case EditionRole: return attribute(CellAttribute::Edition, missing);
    case EditionDateRole: return date(CellAttribute::EditionDate);
    case UpdateRole: return attribute(CellAttribute::UpdateNumber, missing);
    case LastUpdateRole: return date(CellAttribute::UpdateDate);
    case OfficialRole: return attribute(CellAttribute::Official, missing);
    case InfoRole: return support::shownNameOf(attribute(CellAttribute::Information, missing).toString());
    case CertRole: return date(CellAttribute::PermitExpiry, tr("to "));
    case ActualRole: {
        CellStatus status = CellStatus::Unknown;
        cell.getActualStatus(status, support::Clock::nowMs());
        return QVariantList{missing, tr("Up to date"), tr("Outdated"), tr("Withdraw")}.value(int(status));
    }
    default: return {};
    }
}

QHash<int, QByteArray> SencTreeModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int role = NameRole; const char *name : kRoleNames)
        names.insert(role++, name);
    return names;
}

QVariantList SencTreeModel::roles() const
{
    QVariantList names;
    for (const char *name : kRoleNames)
        names << QByteArray(name);
    return names;
}

void SencTreeModel::setDatasets(const std::vector<std::shared_ptr<IChartDataSet>> &datasets)
{
    const ICellBoundaryLayer *frames = frameLayer();
    auto tree = std::make_unique<TreeNode>();
    for (const auto &dataset : datasets) {
        TreeNode *datasetNode = tree->appendChild(std::make_unique<TreeNode>(dataset));
        ChartCells cells;
        if (!dataset->getCells({}, cells))
            continue;
        for (const auto &cell : cells) {
            TreeNode *cellNode = datasetNode->appendChild(std::make_unique<TreeNode>(dataset, cell));
            cellNode->visibilityState = stateOf(cell->isVisible());
            cellNode->frameState = stateOf(frames && frames->isCellBoundaryShown(cell));
        }
        datasetNode->visibilityState = aggregate(*datasetNode, ShowRole);
    }
    setRoot(std::move(tree));
}

QStringList SencTreeModel::datasetNames() const
{
    QStringList names;
    for (const auto &node : root()->children()) {
        if (const QString name = ecs::nameOf(node->datasetPtr()); !name.isEmpty() && !lockedToModify(name))
            names << name;
    }
    return names;
}

bool SencTreeModel::availableToModify(const QModelIndex &index) const
{
    const TreeNode *node = nodeAt(index);
    return node && node->datasetPtr() && !lockedToModify(ecs::nameOf(node->datasetPtr()));
}

bool SencTreeModel::lockedToModify(const QString &dbName) const
{
    return ecs::App::getPreinstalledDatasets().contains(dbName);
}

void SencTreeModel::deleteDataset(const QModelIndex &index)
{
    TreeNode *node = nodeAt(index);
    const auto senc = node ? ecs::requireSencManager("senc manager is nullptr") : nullptr;
    if (!senc)
        return;
    const QString name = ecs::nameOf(node->datasetPtr());
    ChartInstallationResults results;
    if (senc->deleteChart(node->datasetPtr(), node->cellPtr(), results)) {
        // Once the row is gone, nothing could switch its frames off.
        ChartCells cells = {node->cellPtr()};
        for (const auto &child : node->children())
            cells.push_back(child->cellPtr());
        if (ICellBoundaryLayer *frames = frameLayer())
            frames->hideCellBoundaries(cells);
        TreeModel::removeNode(node);
    }
    emit chartDeleted(name, results);
}

void SencTreeModel::setDatasetVisibility(const QModelIndex &index, bool visible)
{
    if (const auto senc = ecs::requireSencManager("senc manager is nullptr"))
        switchRow(index, ShowRole, visible,
                  [&](const ChartCells &cells) { return visible ? senc->showCells(cells) : senc->hideCells(cells); });
}

void SencTreeModel::setDatasetFrameVisibility(const QModelIndex &index, bool visible)
{
    if (ICellBoundaryLayer *frames = frameLayer())
        switchRow(index, CoverRole, visible, [&](const ChartCells &cells) {
            return visible ? frames->showCellBoundaries(cells) : frames->hideCellBoundaries(cells);
        });
}

void SencTreeModel::switchRow(const QModelIndex &index, Role role, bool visible,
                              const std::function<bool(const ChartCells &)> &apply)
{
    TreeNode *node = nodeAt(index);
    if (!node || !node->datasetPtr())
        return;
    ChartCells cells;
    if (node->cellPtr())
        cells = {node->cellPtr()};
    else if (!node->datasetPtr()->getCells({}, cells))
        return;
    if (!apply(cells))
        return;

    for (const auto &child : node->children())
        setState(*child, role, stateOf(visible));
    setState(*node, role, stateOf(visible));
    if (node->cellPtr())
        setState(*node->parentNode(), role, aggregate(*node->parentNode(), role));
}

void SencTreeModel::setState(TreeNode &node, Role role, TreeNode::State state)
{
    switchOf(node, role) = state;
    emit dataChanged(indexOf(&node), indexOf(&node), {role});
}

void SencTreeModel::goToChart(const QModelIndex &index)
{
    if (const TreeNode *node = nodeAt(index); node && node->cellPtr())
        ecs::centreOnCell(*node->cellPtr(), ecs::Diagonal::RhumbLine);
}
