#pragma once

#include "core/Jobs.h"
#include "platform/routes/IVoyageParameters.h"
#include "platform/routes/Route.h"
#include "platform/support/Timer.h"
#include "routes/voyage/VoyageAlerts.h"

#include <QObject>

#include <functional>

class IRouteManager;

namespace qorvanta::ecs::voyage {

/// Has the chart engine monitor one route, reads its values every second and raises the voyage's alerts. Requests go
/// to the engine in the background and are answered by host events. GUI thread.
class VoyageProcessor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isVoyageActivated READ isVoyageActivated WRITE setIsVoyageActivated NOTIFY isVoyageActivatedChanged)
    Q_PROPERTY(bool isVoyageStatusProcessing READ isVoyageStatusProcessing WRITE setIsVoyageStatusProcessing NOTIFY
                   isVoyageStatusProcessingChanged)

public:
    explicit VoyageProcessor(QObject *parent = nullptr);

    /// Also takes up again the voyage that was active when the program ended.
    void initialize();

    /// The voyage follows a copy of the route. False while another is active or being activated.
    bool activateVoyage(const RouteSP &route, unsigned waypointIndex);
    /// Heads for another waypoint of the same route.
    void restartVoyage(unsigned waypointIndex);
    bool deactivateVoyage();

    // The engine's answers.
    void onVoyageActivated(StartVoyageResult result);
    void onVoyageDeactivated();

    /// Null without a voyage. Not to be changed.
    RouteSP getVoyage() const { return m_route; }
    /// Null before the voyage's first second.
    IVoyageParametersSP lastVoyageParameters() const { return m_lastParameters; }
    bool isVoyageActivated() const { return m_isVoyageActivated; }
    /// A request to the engine is still unanswered.
    bool isVoyageStatusProcessing() const { return m_isVoyageStatusProcessing; }

signals:
    void isVoyageActivatedChanged(bool isVoyageActivated);
    void isVoyageStatusProcessingChanged();
    void voyageParametersChanged(IVoyageParametersSP parameters);

private slots:
    void activateRouteOnStart();
    void trackVoyage();
    void setIsVoyageActivated(bool isActivated);
    void setIsVoyageStatusProcessing(bool isProcessing);

private:
    static constexpr int kStartUpAttempts = 3;

    /// `ask` runs in the background and tells whether an answer will come.
    void request(std::function<bool(IRouteManager &)> ask);
    void retryActivation(const QString &uid);
    void startTrackingVoyage();
    void stopTrackingVoyage();

    RouteSP m_route;
    IVoyageParametersSP m_lastParameters;
    bool m_isVoyageActivated = false;
    bool m_isVoyageStatusProcessing = false;
    /// The stop that is part of a restart does not end the voyage.
    bool m_isRestarting = false;
    int m_attemptsLeft = kStartUpAttempts;
    VoyageAlerts m_alerts;
    support::Timer m_startUpTimer;
    support::Timer m_trackingTimer;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs::voyage
