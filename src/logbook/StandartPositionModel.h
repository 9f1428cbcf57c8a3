#pragma once

#include "logbook/LogbookBaseModel.h"

namespace qorvanta::ecs::gui {

/// The logbook's track: the own ship's recorded positions.
class StandartPositionModel : public LogbookTable<LogRecordTrack>
{
    Q_OBJECT

public:
    explicit StandartPositionModel(QObject *parent = nullptr);

    /// Sums the distance along the table's positions, and answers with trackDistanceCalculated.
    Q_INVOKABLE bool calculateTrackDistance();
    /// Selects the row for the n-th point of the drawn track.
    void highlightTrackPoint(unsigned long n);

public slots:
    void setObjectsVisibility(bool visible) override;
    void setVisibilityColumn(const QString &columnName, bool visible);

signals:
    void trackDistanceCalculated(double distance);

private:
    void asyncRefresh() override;
    void asyncShow() override;

    std::vector<std::int64_t> m_drawnTimes;
};

} // namespace qorvanta::ecs::gui
