#pragma once

#include "core/TableModel.h"
#include "platform/alerts/IAlertsManager.h"
#include "safety/AlertHazard.h"

#include <array>
#include <deque>
#include <tuple>
#include <unordered_map>

namespace qorvanta::ecs::gui {

/// Where a row of the alert list stands: by the sort mode's two keys, then the later placed first.
using AlertPlace = std::tuple<qint64, qint64, qint64>;

/// One row of the alert list, and where it was placed when the alert last changed.
struct AlertRow {
    bam::AlertPtr alert;
    AlertPlace place;
    bam::AlertPriority priority = bam::AlertPriority::Caution;
};

/// The operator's view of the host's alerts: the list, the most dangerous one, what can be done about them, and the
/// hazards behind the grounding alert. A change of one alert moves, adds or takes only its own row, so that it costs
/// as little with thousands standing as with a few. GUI thread.
class AlertModel : public TableModel<AlertRow, QAbstractTableModel, std::deque<AlertRow>>
{
    Q_OBJECT
    /// While the host's caution stands that no audio device can be opened, so that no alert sounds.
    Q_PROPERTY(bool isSoundless READ isSoundless NOTIFY isSoundlessChanged)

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
    void isSoundlessChanged();

private:
    enum class SortMode { Priority, OldestFirst, NewestFirst, UnacknowledgedFirst, AcknowledgedFirst };

    void sortBy(SortMode mode);
    void setSoundless(bool isSoundless);
    AlertPlace placeOf(const bam::IAlert &alert, qint64 order) const;
    void updateAlertsWidgetData();
    /// Adds, moves or takes the row of the alert that changed.
    void updateRow(const bam::AlertPtr &alert);
    /// The row where that place is, or would be.
    int rowOfPlace(const AlertPlace &place) const;
    void count(bam::AlertPriority priority, int change);
    std::shared_ptr<bam::IAlertFilter> getFilter(bam::IAlertsManager &manager);
    bam::AlertPtr getMostDangerous() const;

    SortMode m_sortMode = SortMode::Priority;
    std::shared_ptr<bam::IAlertFilter> m_hostFilter;
    bool m_isSoundless = false;
    const std::shared_ptr<bam::IAlertFilter> m_unacknowledgedFilter;
    std::vector<AlertHazard> m_hazards;
    /// The place of each row's alert.
    std::unordered_map<const bam::IAlert *, AlertPlace> m_places;
    /// The rows of cautions, warnings and alarms.
    std::array<uint, 3> m_counts{};
    qint64 m_lastOrder = 0;
};

} // namespace qorvanta::ecs::gui
