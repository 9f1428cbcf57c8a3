#pragma once

#include "core/TableModel.h"
#include "platform/routes/Route.h"

namespace qorvanta::ecs::gui {

struct HazardRow {
    QString name;
    std::vector<QGeoCoordinate> coordinates; ///< empty for the check's own findings
};

/// What the route check found at one waypoint. GUI thread.
class RouteHazardsModel : public TableModel<HazardRow>
{
    Q_OBJECT

public:
    explicit RouteHazardsModel(QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kColumnCount; }
    /// By role alone: every one of the six columns holds the whole row, and none has a display value.
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant() : TableModel::data(index, role);
    }

    void setWaypointCheckResults(const std::shared_ptr<WaypointCheckResult> &result);
    Q_INVOKABLE void centerMapToHazard(int index) const;

private:
    static constexpr int kColumnCount = 6;

    static std::vector<HazardRow> rowsOf(const WaypointCheckResult &result);
};

} // namespace qorvanta::ecs::gui
