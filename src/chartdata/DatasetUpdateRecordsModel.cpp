/*
 * Lists the records of a cell's updates and switches the main scene between the cell and its
 * changes. setRecords supplies the rows and keeps the cell and updates, which btnShowClicked and
 * close need for their calls to the SENC manager. The highlighted flag records which of the two
 * views is on.
 */
#include "chartdata/DatasetUpdateRecordsModel.h"

#include "chartdata/SencAccess.h"
#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "platform/support/Notify.h"

#include <map>

namespace qorvanta::ecs::gui {

namespace {

using Record = UpdateRecordInfo;

QString operationText(const Record &record)
{
    // Built on each call, so the texts follow the language in use at that time.
    const std::map<std::string, QString> texts = {
        {"NOP", DatasetUpdateRecordsModel::tr("Without changes")},
        {"INSERT", DatasetUpdateRecordsModel::tr("Installed")},
        {"DELETE", DatasetUpdateRecordsModel::tr("Deleted")},
        {"MODIFY", DatasetUpdateRecordsModel::tr("Modified")},
        {"MOVE", DatasetUpdateRecordsModel::tr("Moved")},
    };
    const auto found = texts.find(record.operation);
    return found == texts.end() ? DatasetUpdateRecordsModel::tr("Unknown operation") : found->second;
}

const Column<Record> kColumns[] = {
    {"objectNameRole", nullptr, &Record::objectName},
    {"updateNumberRole", nullptr, [](const Record &record) { return QString::number(record.updateNumber); }},
    {"updateIssueDateRole", nullptr, [](const Record &record) { return fixedDateText(record.issueDate); }},
    {"operationRole", nullptr, operationText},
};

} // namespace

DatasetUpdateRecordsModel::DatasetUpdateRecordsModel(QObject *parent) : TableModel(kColumns, parent) {}

void DatasetUpdateRecordsModel::setRecords(std::shared_ptr<IChartCell> cell,
                                           const std::vector<DatasetUpdateInfo> &updates)
{
    m_cell = std::move(cell);
    m_updates = updates;
    std::vector<Record> records;
    // The records of all updates are joined into one list, in the order of the updates.
    for (const DatasetUpdateInfo &update : updates)
        records.insert(records.end(), update.records.begin(), update.records.end());
    setRows(std::move(records));
}

// Changes the flag only. The scene is switched by btnShowClicked and close, which call this to
// match.
void DatasetUpdateRecordsModel::setIsHighlighted(bool highlighted)
{
    support::setAndNotify(this, m_highlighted, highlighted, &DatasetUpdateRecordsModel::isHighlightedChanged);
}

void DatasetUpdateRecordsModel::close()
{
    const auto senc = requireSencManager("senc manager is nullptr");
    if (!senc)
        return;
    if (m_cell) {
        // The scene must be restored before setRecords below drops the cell.
        senc->hideCellUpdates(kMainScene, m_cell);
        senc->showCells({m_cell});
    }
    setRecords(nullptr, {});
    setIsHighlighted(false);
}

void DatasetUpdateRecordsModel::centre(int row)
{
    const Record *record = rowAt(row);
    // Only the first point of the geometry is used. A record without geometry leaves the scene
    // where it is, and the main scene is not even asked for.
    if (ISDKScene *scene = record && !record->geometry.empty() ? requireMainScene() : nullptr)
        scene->setCenter(record->geometry.front());
}

void DatasetUpdateRecordsModel::btnShowClicked()
{
    const auto senc = requireSencManager("senc manager is nullptr");
    if (!senc)
        return;
    if (m_highlighted) {
        // If hiding fails, the flag stays set and the next click tries again.
        ECS_REQUIRE(senc->hideCellUpdates(kMainScene, m_cell), "failed to hide cell update", return);
        setIsHighlighted(false);
        senc->showCells({m_cell});
    } else if (!m_updates.empty()) {
        // The first and last entries bound the range, so the updates must be in ascending order:
        // 3, 4 and 5 show 3 to 5. The cell is hidden only after this succeeds, so a failure leaves
        // it on view.
        ECS_REQUIRE(
            senc->showCellUpdates(kMainScene, m_cell, m_updates.front().updateNumber, m_updates.back().updateNumber),
            "failed to show cell update", return);
        senc->hideCells({m_cell});
        setIsHighlighted(true);
    }
}

} // namespace qorvanta::ecs::gui
