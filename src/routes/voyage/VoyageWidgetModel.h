#pragma once

#include "core/Jobs.h"
#include "platform/routes/IVoyageParameters.h"
#include "platform/routes/Route.h"

#include <QAbstractListModel>
#include <QStringList>

namespace qorvanta::ecs::gui {

/// The monitored voyage for the pages: a row for each waypoint with the leg that starts there, and the values of the
/// current second. Distances are nautical miles, speeds knots and depths metres. GUI thread.
class VoyageWidgetModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        StartDistanceRole = Qt::UserRole + 1,
        DistanceRole,
        SpeedRole,
        DepthRole,
        CourseRole,
        NameRole,
        EtdRole,
        EtaRole,
        StayTimeRole,
        DiffCourseRole,
    };
    Q_ENUM(Role)

    explicit VoyageWidgetModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    void initialize();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The waypoint at which the current leg starts.
    Q_INVOKABLE int wpIndex() const;
    Q_INVOKABLE int nextWpIndex() const;
    /// Positive to starboard.
    Q_INVOKABLE double xtd() const;

    // Not-a-number when unknown.
    Q_INVOKABLE double xtdPort() const;
    Q_INVOKABLE double xtdStbd() const;
    Q_INVOKABLE double currentLagDirection() const;
    Q_INVOKABLE double nextLagDirection() const;
    Q_INVOKABLE double distanceToEnd() const;
    Q_INVOKABLE double distanceToWOL() const;
    Q_INVOKABLE double nextLegDistance() const;
    Q_INVOKABLE double bearingToNextWp() const;

    Q_INVOKABLE int secsToNextPoint() const;
    Q_INVOKABLE int secsToEnd() const;
    Q_INVOKABLE QString etaTime() const;
    Q_INVOKABLE QString etaDate() const;

    Q_INVOKABLE double voyageDistance() const;
    Q_INVOKABLE double maxSpeed() const;
    Q_INVOKABLE double maxDepth() const;
    Q_INVOKABLE QStringList getWpList() const;
    Q_INVOKABLE QString voyageName() const;
    Q_INVOKABLE QString destination() const;
    Q_INVOKABLE int voyageCheckStatus() const;

    Q_INVOKABLE void newWaypointSelected(unsigned wpIndex);

public slots:
    void onVoyageParametersChanged(IVoyageParametersSP params);
    void onVoyageActivated(bool isActive);

signals:
    void voyageParametersChanged();

private:
    void fetchLegDepths();
    void notifyAllRows(const QVector<int> &roles);
    double number(VoyageAttribute attribute) const;
    const Waypoint *waypointFromActive(int offset) const;
    QString timeAtWaypoint(int row, int stayS) const;
    QString etaText(const QString &format) const;

    /// Empty without a voyage.
    Route m_route;
    IVoyageParametersSP m_parameters;
    std::vector<double> m_legDepthsM;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs::gui
