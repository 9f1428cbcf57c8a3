#pragma once

#include "core/Jobs.h"
#include "platform/routes/IRouteEditor.h"
#include "routes/RouteMath.h"
#include "routes/editing/CrossTrackLimits.h"
#include "routes/editing/RouteHazardsModel.h"
#include "routes/editing/RoutesEventModel.h"

#include <QAbstractTableModel>

namespace qorvanta::ecs::gui {

/// The waypoints of the one route that is being edited. The edit works on a copy, which is kept in the route store so
/// that it survives a power cut, and which the engine's route builder mirrors on the chart. GUI thread; calculations
/// run in the background on a copy of their own.
class RoutesEditModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(double fullDistance READ fullDistance WRITE setFullDistance NOTIFY fullDistanceChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)

public:
    enum Role {
        nameRole = Qt::UserRole + 1,
        coordRole,
        dataRole,
        timeRole,
        textRole,
        posiXRole,
        latRole,
        lonRole,
        turnRadiusRole,
        devPortRole,
        devStarRole,
        plannedSpeedRole,
        legGeometryRole,
        legDistRole,
        legBearRole,
        arrivalTimeRole,
        indexRole,
        minDepthRole = indexRole + 2,
        isStreamUpRole,
        EtaRole,
        EtdRole,
        StayTimeRole,
        dangerRole,
    };
    Q_ENUM(Role)

    explicit RoutesEditModel(QObject *parent = nullptr);

    void initialize();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex & = {}) const override { return kColumnCount; }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Each change of an edit redraws and stores the whole route at once, so a longer route is shown, exported and
    /// checked, but not edited. A search pattern has at most this many.
    static constexpr int kMostWaypoints = 2000;

    static bool isWorkingCopy(const QString &uid);
    static bool isEditable(const Route &route) { return route.waypoints.size() <= kMostWaypoints; }
    /// Opens an edit, unless one is open or the route is not editable.
    void setEditRoute(const RouteSP &route);
    RouteSP editableRoute() const { return m_route; }
    RoutesEventModel *eventModel() { return m_eventModel; }
    RouteHazardsModel *hazardsModel() { return m_hazardsModel; }

    /// Whether the edition has a page for the event marks of a waypoint. Without one, picking a mark selects its
    /// waypoint, and the chart goes on making waypoints.
    void setHasEventMarksPage(bool hasPage) { m_hasEventMarksPage = hasPage; }

    // Picks on the chart, ignored while busy.
    void selectPoint(const RouteElement &element);
    /// Makes an event mark instead while a waypoint's marks are open.
    void insertWaypoint(unsigned index, const QGeoCoordinate &position);
    bool deletePoint(const RouteElement &element);
    bool movePoint(const RouteElement &element, bool finished);

    /// Nautical miles.
    double fullDistance() const { return m_fullDistanceNm; }
    void setFullDistance(double distanceNm);
    bool isBusy() const { return m_busyCount > 0; }

public slots:
    bool isEditing() const { return m_route != nullptr; }
    void btnSaveEditRouteClicked();
    void btnCancelEditRouteClicked();
    QString editRouteName() const;
    void setEditRouteName(const QString &newEditRouteName);

    void btnCreateWpClicked();
    void btnDeleteWpClicked(const QVariantList &list);
    void wpDataNewValue(const QVariantList &rows, const QString &roleString, const QVariant &data);
    QString getWpName(int index) const;
    void wpCenterMap(int index) const;
    void startEventMarkEdit(int index);
    void stopEventMarkEdit();

    qint64 getEtaSeconds(int index) const;
    void calculateXTD();
    /// 1 when the limit is greater than the minimum distance to hazards.
    int getXtdStatus(bool isLeft, int index) const;
    /// True when the vessel's turn radius is at least the waypoint's.
    bool getTurnRadiusStatus(int index) const;

    void btnCheckRouteClicked();
    void btnShowDangersClicked(int wp_index);
    int getHazardsWpIndex() const { return m_hazardsWaypoint; }
    QVariantMap getRouteCheckSettings() const;
    /// Hazard groups that the map lacks are switched on.
    void setRouteCheckSettings(int catzoc, int minDist, double skp, bool isBouy, const QVariantMap &checkSettings);
    QStringList getOffCheckSettings() const;

signals:
    void selectWp(int index);
    void routeLoaded();
    void cancelEditRouteSignal();
    void fullDistanceChanged();
    void isBusyChanged();

private:
    static constexpr int kColumnCount = 12;

    /// By rising consequence: a schedule is calculated again, a new geometry also voids the check.
    enum class Change { None, Schedule, Geometry };

    Waypoint *waypointAt(qint64 row) const;
    void setRoute(RouteSP route);
    bool saveEditableRoute();
    bool cancelEditRoute();
    void removeWaypoint(int row);

    Change setField(int row, int role, const QVariant &data);
    Change setPosition(int row, const QGeoCoordinate &position);
    Change setNumber(int row, double Waypoint::*field, WaypointAttribute attribute, double value);
    Change setLegGeometry(int row, int geometry);
    void setDeparture(int row, std::int64_t seconds);
    /// Stores the copy and starts what the change calls for.
    bool commit(Change change);

    void calculateEditableRoute();
    void applyLimits(const CrossTrackLimits &limits);
    void resetRouteCheckStatus();
    void startBusy();
    void finishBusy();
    void notifyRow(int row, const QVector<int> &roles);
    void notifyAllRows(const QVector<int> &roles);

    RoutesEventModel *m_eventModel;
    RouteHazardsModel *m_hazardsModel;
    RouteSP m_route;
    std::shared_ptr<IRouteBuilder> m_builder;
    WaypointCheckResults m_checkResults;
    std::vector<WaypointSchedule> m_schedule;
    double m_fullDistanceNm = 0;
    int m_hazardsWaypoint = -1;
    int m_busyCount = 0;
    bool m_hasEventMarksPage = true;
    /// Only the latest distance and schedule count.
    unsigned m_calculation = 0;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs::gui
