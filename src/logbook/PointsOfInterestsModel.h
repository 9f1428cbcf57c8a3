#pragma once

#include "logbook/MarksModel.h"
#include "platform/routes/Route.h"

#include <QSet>

namespace qorvanta::ecs::gui {

/// The operator's points of interest: every operational mark in the logbook, whatever period is asked for. In its rows
/// `cog` and `sog` hold the bearing and the distance in nautical miles from the own ship, or -1.
class PointsOfInterestsModel : public MarksModel
{
    Q_OBJECT

public:
    explicit PointsOfInterestsModel(QObject *parent = nullptr);

    /// Starts following the own ship and the voyage.
    bool initialize();

public slots:
    void addPOI(const QGeoCoordinate &coordinate);
    void deletePOI(int number);
    void deletePoints(const std::vector<int> &indexes);
    /// Does nothing at all if one of the rows does not exist.
    void setPOIVisibility(bool vis, const std::vector<int> &indexes);
    /// The text is such as 12°34.567'N; any other leaves the point where it is.
    void setMarkLat(int index, const QString &lat);
    void setMarkLon(int index, const QString &lon);

    /// -1 when no row has that number.
    int getIndexByNumber(int number) const;
    QString getNameByIndex(int index) const;
    QString getDescriptionByIndex(int index) const;
    /// Chooses the point that navInfoChanged reports on.
    void setCurrentPoiNumber(int number);

    /// Asks for the monitoring of a route from the own ship to the point, and gives the text for the operator.
    QString createRouteToPoi(int index);

signals:
    void showInfo(const QString &info);
    void navInfoChanged(double plng, double dist);

private:
    static std::span<const Column<POI>> pointColumns();
    static QString activationFailure() { return tr("An error occurred during route activation."); }

    void asyncRefresh() override;
    bool updateSdkMark(const Mark &mark) override;
    void reload();
    void redraw();
    bool movePoint(int index, double Mark::*coordinate, double value);
    void reportNavInfo(const QGeoCoordinate &ship);
    void activatePendingRoute();

    QSet<std::uint32_t> m_visibleNumbers;
    int m_currentPoiNumber = -1;
    bool m_reloadWanted = false;
    RouteSP m_pendingRoute; ///< waits for the old voyage to end
};

} // namespace qorvanta::ecs::gui
