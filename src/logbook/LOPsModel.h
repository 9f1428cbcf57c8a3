#pragma once

#include "core/TableModel.h"
#include "platform/logbook/LogRecords.h"

namespace qorvanta::ecs::gui {

/// The lines of position of one observation. GUI thread.
class LOPsModel : public TableModel<PositionLine>
{
    Q_OBJECT

public:
    explicit LOPsModel(QObject *parent = nullptr);

    void setLOPs(const std::vector<PositionLine> &lines) { setRows(lines); }
};

} // namespace qorvanta::ecs::gui
