/*
 * Holds the updates of one chart cell as table rows, with a second model of update records beside
 * them; SencWidgetModel hands over the cell through prepareDatasetUpdateHistory.
 */
#pragma once

#include "core/TableModel.h"
#include "platform/engine/IChartCell.h"
#include "platform/engine/SencRecords.h"

namespace qorvanta::ecs::gui {

class DatasetUpdateRecordsModel;

/// The update history of one cell. GUI thread.
class SencUpdateListModel : public TableModel<DatasetUpdateInfo>
{
    Q_OBJECT

public:
    explicit SencUpdateListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;

    DatasetUpdateRecordsModel *getUpdateRecordsModel() const { return m_records; }
    void prepareDatasetUpdateHistory(std::shared_ptr<IChartCell> cell);
    bool isCellFrameVisible() const;

    /// Rejects the update of that row and all later ones.
    Q_INVOKABLE bool reject(int row);
    Q_INVOKABLE void close();
    Q_INVOKABLE QString cellName() const;
    Q_INVOKABLE ulong cellIssueDate() const;
    Q_INVOKABLE void showUpdate(uint row);
    Q_INVOKABLE void centreByCell();
    Q_INVOKABLE void changeDatasetCover(bool visible);

private:
    void journalRejection(int firstRow) const;

    DatasetUpdateRecordsModel *const m_records;
    // Shared ownership keeps the cell object alive while this list refers to it, even after the
    // tree that supplied it has been given new datasets.
    std::shared_ptr<IChartCell> m_cell;
};

} // namespace qorvanta::ecs::gui
