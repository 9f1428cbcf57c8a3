#pragma once

#include "platform/logbook/LogRecordSettings.h"
#include "platform/support/Timer.h"

#include <QObject>
#include <QVariant>

namespace qorvanta::ecs::settings {

/// Keeps the history of the navigation settings in the logbook: a record shortly after start-up, one every midnight
/// UTC, and one when a burst of changes has ended. GUI thread.
class SettingsLogger : public QObject
{
    Q_OBJECT

public:
    explicit SettingsLogger(QObject *parent);

    /// Fills the empty record and stores it.
    void writeRecord(LogRecordSettings &&record);

private:
    void onStartedUp();
    void scheduleDailyRecord();
    void createConnectionsOnSettingsChange();
    void onEchoParametersChanged(const QVariant &parameters);
    void onRadarSettingSaved(int radarId, int key, const QVariant &value);
    void noteChange();
    bool isRadarImageShown() const { return m_radarOverlayOn && m_radarSelected; }

    support::Timer m_startUpTimer;
    support::Timer m_changeTimer;
    support::Timer m_dailyTimer;
    bool m_radarOverlayOn = false;
    bool m_radarSelected = false;
    double m_transducerOffset = 0;
};

} // namespace qorvanta::ecs::settings
