#pragma once

#include "logbook/LogbookBaseModel.h"

namespace qorvanta::ecs::gui {

/// The logbook's alert history: one row for each change of an alert's state.
class LogBookAlertModel : public LogbookTable<LogRecordAlarm>
{
    Q_OBJECT

public:
    explicit LogBookAlertModel(QObject *parent = nullptr);

public slots:
    void setObjectsVisibility(bool visible) override;
    /// Only while the alarms are shown on the chart.
    void centerByAlarm(int row);
    /// Selects the row of an alarm that was picked on the chart.
    void highlightAlert(uint64_t index);

private:
    void asyncRefresh() override;
    void asyncShow() override;
};

} // namespace qorvanta::ecs::gui
