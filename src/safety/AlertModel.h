#pragma once

#include "core/TableModel.h"
#include "platform/alerts/IAlertsManager.h"
#include "safety/AlertHazard.h"

namespace qorvanta::ecs::gui {

/// The operator's view of the host's alerts: the list, the most dangerous one, what can be done about them, and the
/// hazards behind the grounding alert. GUI thread.
class AlertModel : public TableModel<bam::AlertPtr>
{
    Q_OBJECT
    /// While the host's caution stands that no audio device can be opened, so that no alert sounds.
    Q_PROPERTY(bool isSoundless READ isSoundless NOTIFY mostDangerousAlertChanged)

public:
    explicit AlertModel(QObject *parent = nullptr);

    void initialize();

    /// The numbers of cautions, warnings and alarms in the list.
    Q_INVOKABLE QVariantList getAlertsCount() const;
    /// The present hazards by ascending priority code. `highlightHazard` counts in the list returned last.
    Q_INVOKABLE QVariantList getAlertHazards();
    bool isSoundless() const;

public slots:
    void onAlertsChanged(const qorvanta::bam::AlertEventInfo &info);

    /// Raise time in milliseconds, message, title, priority, state, acknowledged, silenced; empty without an alert that
    /// needs the operator.
    QStringList getMostDangerousInfo() const;
    void acknoledgeMostDangerous();
    void markAsReadCaution();
    void acknoledge(int index);
    void muteAll();

    /// By priority, then the newest first.
    void setDefaultSort();
    void setSortByTime(bool incriment);
    void setSortByAckn(bool incriment);

    void highlightHazard(uint row);
    void clearHighlightHazard();

signals:
    void mostDangerousAlertChanged();

private:
    enum class SortMode { Priority, OldestFirst, NewestFirst, UnacknowledgedFirst, AcknowledgedFirst };

    void sortBy(SortMode mode);
    std::pair<qint64, qint64> sortKey(const bam::IAlert &alert) const;
    void updateAlertsWidgetData();
    std::shared_ptr<bam::IAlertFilter> getFilter(bam::IAlertsManager &manager);
    bam::AlertPtr getMostDangerous() const;

    SortMode m_sortMode = SortMode::Priority;
    std::shared_ptr<bam::IAlertFilter> m_hostFilter;
    bool m_isSoundless = false;
    const std::shared_ptr<bam::IAlertFilter> m_unacknowledgedFilter;
    std::vector<AlertHazard> m_hazards;
};

} // namespace qorvanta::ecs::gui
