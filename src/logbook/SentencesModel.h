/*
 * Declares the table model that gives raw sensor records as rows and lets single columns be
 * switched on or off by name.
 */
#pragma once

#include "logbook/LogbookBaseModel.h"

namespace qorvanta::ecs::gui {

/// The logbook's raw sensor sentences.
class SentencesModel : public LogbookTable<LogRecordRawSensorData>
{
    Q_OBJECT

public:
    explicit SentencesModel(QObject *parent = nullptr);

public slots:
    void setVisibilityColumn(const QString &columnName, bool visible) { setColumn(columnName, visible); }

private:
    void asyncRefresh() override;
};

} // namespace qorvanta::ecs::gui
