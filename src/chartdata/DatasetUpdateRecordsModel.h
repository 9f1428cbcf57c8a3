#pragma once

#include "core/TableModel.h"
#include "platform/engine/IChartCell.h"
#include "platform/engine/SencRecords.h"

namespace qorvanta::ecs::gui {

/// The objects that an update changes, and the switch that shows those changes in place of the cell. GUI thread.
class DatasetUpdateRecordsModel : public TableModel<UpdateRecordInfo>
{
    Q_OBJECT
    Q_PROPERTY(bool isHighlighted READ isHighlighted WRITE setIsHighlighted NOTIFY isHighlightedChanged)

public:
    explicit DatasetUpdateRecordsModel(QObject *parent = nullptr);

    void setRecords(std::shared_ptr<IChartCell> cell, const std::vector<DatasetUpdateInfo> &updates);
    bool isHighlighted() const { return m_highlighted; }
    void setIsHighlighted(bool highlighted);

public slots:
    void close();
    void centre(int row);
    void btnShowClicked();

signals:
    void isHighlightedChanged();

private:
    std::shared_ptr<IChartCell> m_cell;
    std::vector<DatasetUpdateInfo> m_updates;
    bool m_highlighted = false;
};

} // namespace qorvanta::ecs::gui
