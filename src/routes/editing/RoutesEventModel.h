#pragma once

#include "platform/routes/IRouteBuilder.h"

#include <QAbstractTableModel>

namespace qorvanta::ecs::gui {

/// The event marks of one waypoint of the edited route. The editing model stores what is changed here. GUI thread.
class RoutesEventModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int waypointIndex READ waypointIndex WRITE setWaypointIndex NOTIFY waypointIndexChanged)

public:
    static constexpr int kNoWaypoint = -1;

    enum Role { latRole = Qt::UserRole + 1, lonRole, descriptionRole, distAlarmRole, timeAlarmRole };
    Q_ENUM(Role)

    explicit RoutesEventModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex & = {}) const override { return kColumnCount; }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Also closes the open waypoint, which belongs to the route before.
    void setRoute(std::shared_ptr<IRouteBuilder> builder, RouteSP route);
    int waypointIndex() const { return m_waypointIndex; }
    void setWaypointIndex(int index);

    bool createEventPoint(const QGeoCoordinate &position);
    bool deleteEventPoint(std::uint64_t id);
    bool setEventPointPosition(std::uint64_t id, const QGeoCoordinate &position);
    bool setSelectedEventPoint(std::uint64_t id);

public slots:
    void setRouteEventData(int index, const QString &role, const QVariant &data);
    /// At the centre of the chart.
    void btnCreatePointClicked();
    void btnDeletePointsClicked(const QVector<int> &indexes);
    void centerOnRouteEvent(int index);

signals:
    void selectPoint(int index);
    void waypointIndexChanged();

private:
    static constexpr int kColumnCount = 6;

    // Null when there is no such thing.
    Waypoint *waypoint() const;
    RouteEventMark *markAt(int row) const;
    /// -1 when the open waypoint has no such mark.
    int rowOf(std::uint64_t id) const;

    std::shared_ptr<IRouteBuilder> m_builder;
    RouteSP m_route;
    int m_waypointIndex = kNoWaypoint;
};

} // namespace qorvanta::ecs::gui
