#pragma once

#include "logbook/LogbookBaseModel.h"

namespace qorvanta::ecs::gui {

/// The logbook's history of the chart cells under the own ship. It draws nothing on the chart.
class ENCModel : public LogbookTable<LogRecordEnc>
{
    Q_OBJECT

public:
    explicit ENCModel(QObject *parent = nullptr);

public slots:
    void setObjectsVisibility(bool visible) override { changeObjectsVisibility(visible); }

private:
    void asyncRefresh() override;
};

} // namespace qorvanta::ecs::gui
