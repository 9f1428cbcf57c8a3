#pragma once

#include "core/AlertHandle.h"

#include <QGeoCoordinate>
#include <QObject>
#include <QVariantList>

#include <vector>

namespace qorvanta::ecs::gui {

/// Search and rescue: the person-overboard mark with its alarm, and the making of search routes. GUI thread.
class SARModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isMOBActive READ isMOBActive WRITE setIsMOBActive NOTIFY isMOBActiveChanged)
    Q_PROPERTY(QGeoCoordinate commencePoint READ commencePoint WRITE setCommencePoint NOTIFY commencePointChanged)
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged)

public:
    /// What clicks on the chart are for.
    enum State { Normal = 0, PickingCommencePoint = 1, EditingSearchArea = 2 };
    /// The first value of `btnGenerateRouteClicked`'s answer.
    enum GenerationResult { Created = 0, AreaTooSmall = 1, InternalError = 5 };

    explicit SARModel(QObject *parent = nullptr) : QObject(parent) {}

    /// Brings back a mark that was active when the program ended.
    void initialize();

    bool isMOBActive() const { return m_mobActive; }
    QGeoCoordinate commencePoint() const { return m_commencePoint; }
    int state() const { return m_state; }

    /// All points of the geometry edit layer, after each change by the operator.
    void setChangedGeometry(const std::vector<QGeoCoordinate> &points);

public slots:
    // These three only store and notify.
    void setIsMOBActive(bool active);
    void setCommencePoint(const QGeoCoordinate &point);
    void setState(int state);

    bool isOwnShipPositionValid() const;
    /// Marks the ship's position and tells the other workstations. False while a mark is active.
    bool activateMOB();
    /// Marks a position that another workstation has reported.
    bool activateMOB(double lat, double lon);
    bool deactivateMOB();

    /// Enters a state, with its effects on the chart.
    void setActiveState(int state);
    void onWidgetVisibleChanged(bool visible);
    void setCommenceFromOwnship();
    void setCommenceFromMOB();
    void setCommenceFromScene(const QGeoCoordinate &pt);
    void clearSearchArea();
    void saveEditSearchArea();
    void cancelEditSearchArea();

    /// The vessel's economic speed, in knots.
    double getSpeedFromOwnship() const;
    /// Takes radius, track spacing, leg bearing, speed, side, latitude, longitude and pattern; stores the route and
    /// answers with a GenerationResult and the route's name.
    QVariantList btnGenerateRouteClicked(const QVariantList &list);

signals:
    void isMOBActiveChanged(bool isMOBActive);
    void commencePointChanged(QGeoCoordinate commencePoint);
    void stateChanged(int state);

private:
    /// Shows the mark and raises its alarm.
    bool addMobImpl(const QGeoCoordinate &position);
    void setCommentPointImpl(const QGeoCoordinate &point);
    bool startEditing(State state);
    void stopEditing();

    const AlertHandle m_mobAlert{"POB", bam::AlertId::Distress};
    bool m_mobActive = false;

    QGeoCoordinate m_commencePoint{0, 0};
    std::vector<QGeoCoordinate> m_searchArea;
    /// The working copy, which only "Apply" keeps.
    std::vector<QGeoCoordinate> m_editedSearchArea;
    int m_state = Normal;
    bool m_widgetVisible = false;
};

} // namespace qorvanta::ecs::gui
