#pragma once

#include "core/AlertHandle.h"
#include "platform/support/Timer.h"

#include <QObject>

namespace qorvanta::ecs {

/// Decides the safety depth, contour and height in use, in metres, and limits how long an entered water level counts.
/// With under-keel clearance management they follow the ship and the water level; without it they are as entered.
/// GUI thread.
class UKCManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double safetyDepth READ safetyDepth WRITE setSafetyDepth NOTIFY safetyDepthChanged)
    Q_PROPERTY(double safetyContour READ safetyContour WRITE setSafetyContour NOTIFY safetyContourChanged)
    Q_PROPERTY(double safetyHeight READ safetyHeight WRITE setSafetyHeight NOTIFY safetyHeightChanged)
    Q_PROPERTY(double waterLevel READ waterLevel WRITE setWaterLevel NOTIFY waterLevelChanged)
    Q_PROPERTY(bool ukcEnabled READ ukcEnabled WRITE setUkcEnabled NOTIFY ukcEnabledChanged)

public:
    static inline const QString kNoUkcSafety = QStringLiteral("NoUKCSafety");

    explicit UKCManager(QObject *parent = nullptr) : QObject(parent) {}

    void initialize();

    double safetyDepth() const { return m_safetyDepth; }
    double safetyContour() const { return m_safetyContour; }
    double safetyHeight() const { return m_safetyHeight; }
    /// Above the chart datum.
    double waterLevel() const { return m_waterLevel; }
    bool ukcEnabled() const { return m_ukcEnabled; }

    // These only store and notify.
    void setSafetyDepth(double depth);
    void setSafetyContour(double contour);
    void setSafetyHeight(double height);
    void setWaterLevel(double level);
    void setUkcEnabled(bool enabled);

    /// How long the entered water level is still good.
    Q_INVOKABLE qulonglong getWlControlTimeRemainigMin() const;
    Q_INVOKABLE bool canSwitchUKCEnabled() const;
    /// What the safety depth is, or would be, with management on; NaN when unknown.
    Q_INVOKABLE double getUKCSafetyDepth() const;

signals:
    void safetyDepthChanged();
    void safetyContourChanged();
    void safetyHeightChanged();
    void waterLevelChanged();
    void ukcEnabledChanged();

private:
    void onManagementSwitched(bool enabled);
    void onWaterLevelEntered(double level);

    bool calculateSafetyUKC(double &depth, double &height) const;
    void updateSafety();
    void setSafetyUKC();
    void setSafetyNonUKC();
    void useSafety(double depth, double contour, double height);
    void updateScenesSafety(double depth, double contour) const;
    void processNoUKCSafetyEqual(double ukcDepth, double ukcHeight) const;

    void restartWLcontrol();
    void onTimerTimeout();
    void riseWarning();
    void riseAlarm() const;
    void removeUKCAlerts() const;

    const AlertHandle m_outdatedAlert{"Water level correction out of date", bam::AlertId::LimitWarning};
    const AlertHandle m_zeroedAlert{"Water level correction set to zero", bam::AlertId::LimitAlarm};
    support::Timer m_waterLevelTimer;
    /// The timer counts the water level's validity, not the grace after its warning.
    bool m_levelIsCurrent = false;

    bool m_ukcEnabled = true;
    double m_safetyContour = 0;
    double m_safetyHeight = 0;
    double m_safetyDepth = 0;
    double m_waterLevel = 0;
};

} // namespace qorvanta::ecs
