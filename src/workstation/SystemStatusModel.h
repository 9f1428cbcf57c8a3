#pragma once

#include "platform/alerts/IAlertsManager.h"

#include <QObject>

#include <unordered_set>

namespace qorvanta::ecs::gui {

/// Keeps the permanent messages about what is switched off, not set up, or wrong with the chart in view, and tells the
/// scale box about that chart. GUI thread.
class SystemStatusModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString overScaledInfo MEMBER m_overScaledInfo NOTIFY overScaledInfoChanged)
    Q_PROPERTY(QString isBetterScaleAvailableInfo MEMBER m_betterScaleInfo NOTIFY isBetterScaleAvailableInfoChanged)
    Q_PROPERTY(QString encInUse MEMBER m_encInUse NOTIFY encInUseChanged)
    Q_PROPERTY(bool isEncUnderOwnshipOfficial MEMBER m_isEncOfficial NOTIFY isEncUnderOwnshipOfficialChanged)
    Q_PROPERTY(bool alertsSilenced MEMBER m_alertsSilenced NOTIFY alertsSilencedChanged)

public:
    explicit SystemStatusModel(QObject *parent = nullptr) : QObject(parent) {}

    void initialize();
    /// Follows the alert that changed; without one, looks at them all.
    void alertsChanged(const bam::AlertPtr &changed = nullptr);

    void setIsScreenLatAbove85(bool above);
    void setOverScaleInfo(bool overScaled, double factor);
    void setBetterScaleInfo(bool available, const QString &cellName, int scale);
    void setIsEncUnderOwnshipOfficial(bool official);
    // An empty name stands for no such cell.
    void setEncInUse(const QString &cellName);
    /// Whether the own ship has a position that no chart which can be read covers.
    void setIsOwnShipOffCharts(bool offCharts);
    void setSse25EncName(const QString &cellName);
    void setSse27EncName(const QString &cellName);

signals:
    void overScaledInfoChanged();
    void isBetterScaleAvailableInfoChanged();
    void encInUseChanged();
    void isEncUnderOwnshipOfficialChanged();
    void alertsSilencedChanged();

private:
    void checkSettings();
    void checkRadarLayer();
    void checkPaperChart();

    QString m_overScaledInfo;
    QString m_betterScaleInfo;
    QString m_encInUse;
    bool m_isEncInUseTold = false;
    bool m_isEncOfficial = true;
    bool m_isOwnShipOffCharts = false;
    bool m_alertsSilenced = false;
    std::unordered_set<bam::AlertPtr> m_silenced;
};

} // namespace qorvanta::ecs::gui
