#include "chartdata/SencUpdateListModel.h"

#include "chartdata/DatasetUpdateRecordsModel.h"
#include "chartdata/SencAccess.h"
#include "chartdata/SencWidgetModel.h"
#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "platform/engine/ToolLayers.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"

namespace qorvanta::ecs::gui {

namespace {

using Update = DatasetUpdateInfo;

const Column<Update> kColumns[] = {
    {"updateRole", nullptr, [](const Update &update) { return QString::number(update.updateNumber); }},
    {"editionRole", nullptr, [](const Update &update) { return QString::number(update.edition); }},
    {"lastUpdateRole", nullptr, [](const Update &update) { return fixedDateText(update.date); }},
    {"infoRole", nullptr, [](const Update &update) { return support::shownNameOf(update.information); }},
    {"canceledRole", nullptr, &Update::canceled},
    {"rejectRole", nullptr, &Update::rejected},
    {"coverRole", nullptr, [](const Update &) { return QVariant(); }}, // the cell's, not the row's: see `data`
};
constexpr int kCoverRole = Qt::UserRole + int(std::size(kColumns));

ICellBoundaryLayer *frameLayer()
{
    return requireMainLayer<ICellBoundaryLayer>(Layer::CellBoundary);
}

} // namespace

SencUpdateListModel::SencUpdateListModel(QObject *parent)
    : TableModel(kColumns, parent), m_records(new DatasetUpdateRecordsModel(parent ? parent : this))
{}

QVariant SencUpdateListModel::data(const QModelIndex &index, int role) const
{
    return role == kCoverRole && rowAt(index.row()) ? isCellFrameVisible() : TableModel::data(index, role);
}

void SencUpdateListModel::prepareDatasetUpdateHistory(std::shared_ptr<IChartCell> cell)
{
    m_cell = std::move(cell);
    ECS_REQUIRE(m_cell, "cell is nullptr", return);
    std::vector<Update> updates;
    if (!m_cell->getUpdateHistory(0, support::Clock::nowMs(), updates))
        ECS_ERROR << "failed to get update info";
    setRows(std::move(updates));
}

bool SencUpdateListModel::isCellFrameVisible() const
{
    const ICellBoundaryLayer *layer = frameLayer();
    return layer && layer->isCellBoundaryShown(m_cell);
}

bool SencUpdateListModel::reject(int row)
{
    const auto senc = m_cell && rowAt(row) ? requireSencManager("senc manager is nullptr") : nullptr;
    if (!senc)
        return false;
    ECS_REQUIRE(senc->rejectUpdate(m_cell, *rowAt(row)), "failed to reject update", return false);
    journalRejection(row);

    ECS_REQUIRE(app().GetGui(), "gui is nullptr", return true);
    auto *root = guiModel<SencWidgetModel>();
    ECS_REQUIRE(root, "senc widget model is nullptr", return true);
    root->loadDatasets();
    return true;
}

void SencUpdateListModel::journalRejection(int firstRow) const
{
    QString dataSet;
    QString name;
    ECS_REQUIRE(m_cell->getDatasetName(dataSet), "failed to get dataset name", return);
    ECS_REQUIRE(m_cell->getName(name), "failed to get cell name", return);
    QStringList lines;
    for (int row = firstRow; row < rowCount(); ++row)
        lines << tr("Dataset %1 Cell %2 Update %3 rejected")
                     .arg(dataSet, name, QString::number(rowAt(row)->updateNumber));
    writeInstallationResultToLogbook(REJECT_UPDATE, lines);
}

void SencUpdateListModel::close()
{
    changeDatasetCover(false);
    setRows({});
    m_cell.reset();
}

QString SencUpdateListModel::cellName() const
{
    return support::shownNameOf(nameOf(m_cell));
}

ulong SencUpdateListModel::cellIssueDate() const
{
    qint64 dateMs = 0;
    return m_cell && m_cell->getAttributeValueT(CellAttribute::EditionDate, dateMs) ? dateMs : 0;
}

void SencUpdateListModel::showUpdate(uint row)
{
    if (const Update *update = rowAt(int(row)))
        m_records->setRecords(m_cell, {*update});
}

void SencUpdateListModel::centreByCell()
{
    if (m_cell)
        centreOnCell(*m_cell, Diagonal::GreatCircle);
}

void SencUpdateListModel::changeDatasetCover(bool visible)
{
    ICellBoundaryLayer *layer = m_cell ? frameLayer() : nullptr;
    if (!layer)
        return;
    if (visible)
        layer->showCellBoundaries({m_cell});
    else
        layer->hideCellBoundaries({m_cell});
    if (!rows().empty())
        emit dataChanged(index(0, 0), index(0, 0), {kCoverRole});
}

} // namespace qorvanta::ecs::gui
