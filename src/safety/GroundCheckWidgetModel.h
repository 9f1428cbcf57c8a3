#pragma once

#include "platform/routes/IVoyageParameters.h"
#include "safety/grounding/Hazards.h"

#include <QObject>

struct GroundingCheckParameters;
class IGroundingCheckResults;

namespace qorvanta::ecs::gui {

/// The state of the strip above the chart: the hazards across the bow, the course to steer and the next turn.
/// Angles are degrees. GUI thread.
class GroundCheckWidgetModel : public QObject
{
    Q_OBJECT
    /// The opening of the look-ahead sector.
    Q_PROPERTY(double scanZoneAngle MEMBER m_scanZoneAngle WRITE setScanZoneAngle NOTIFY scanZoneAngleChanged)
    /// What the strip spans from edge to edge.
    Q_PROPERTY(double widgetScanAngle READ widgetScanAngle WRITE setWidgetScanAngle NOTIFY widgetScanAngleChanged)
    Q_PROPERTY(double currentCourse MEMBER m_currentCourse WRITE setCurrentCourse NOTIFY currentCourseChanged)
    /// The course to steer: the direction of the next leg.
    Q_PROPERTY(double cts MEMBER m_cts WRITE setCts NOTIFY ctsChanged)
    Q_PROPERTY(double ctsRelativeHdg MEMBER m_ctsRelativeHdg WRITE setCtsRelativeHdg NOTIFY ctsRelativeHdgChanged)
    Q_PROPERTY(bool isVoyaging MEMBER m_isVoyaging WRITE setIsVoyaging NOTIFY isVoyagingChanged)
    Q_PROPERTY(bool isTurning MEMBER m_isTurning WRITE setIsTurning NOTIFY isTurningChanged)

public:
    using Hazard = BowHazard;

    explicit GroundCheckWidgetModel(QObject *parent = nullptr) : QObject(parent) {}

    void initialize();

    const std::vector<Hazard> &hazards() const { return m_hazards; }
    double widgetScanAngle() const { return m_widgetScanAngle; }
    /// The zone of confidence at the ship.
    Q_INVOKABLE int catzoc() const;

public slots:
    void setScanZoneAngle(double angle);
    void setWidgetScanAngle(double angle);
    void setCurrentCourse(double course);
    void setCts(double course);
    void setCtsRelativeHdg(double angle);
    void setIsVoyaging(bool voyaging);
    void setIsTurning(bool turning);

    void onVoyageActivatedChanged(bool isActivated);
    void onVoyageParametersChanged(const IVoyageParametersSP &parameters);
    void onGroundingCheckFinished();

signals:
    void scanZoneAngleChanged(double scanZoneAngle);
    void widgetScanAngleChanged(double widgetScanAngle);
    void currentCourseChanged(double currentCourse);
    void ctsChanged(double cts);
    void ctsRelativeHdgChanged(double ctsRelativeHdg);
    void isVoyagingChanged(bool isVoyaging);
    void isTurningChanged(bool isTurning);
    /// The wheel-over line is less than a minute away.
    void prepareToTurn();
    void newHazards();

private:
    void calcWidgetAngle(double angle);
    std::vector<Hazard> hazardsAhead(const GroundingCheckParameters &parameters, const IGroundingCheckResults &results,
                                     const ChartObjects &zoneObjects) const;

    double m_scanZoneAngle = 0;
    double m_widgetScanAngle = 180;
    double m_currentCourse = qQNaN();
    double m_cts = qQNaN();
    double m_ctsRelativeHdg = 0;
    bool m_isVoyaging = false;
    bool m_isTurning = false;
    std::vector<Hazard> m_hazards;
};

} // namespace qorvanta::ecs::gui
