#pragma once

#include "host/alerts/Alert.h"
#include "platform/framework/IEventDispatcher.h"
#include "platform/support/Timer.h"

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace host {

/// Keeps the alerts and their states, and posts an event for every change. It is made and destroyed on the GUI
/// thread and may be called from any.
///
/// An alert stays until its condition is over and the operator has acknowledged it; a caution needs no
/// acknowledgement and makes no sound.
class AlertsManager : public qorvanta::bam::IAlertsManager
{
public:
    using Key = qorvanta::bam::AlertKeyPtr;
    using Priority = qorvanta::bam::AlertPriority;
    /// Gives one audible signal; called on the GUI thread.
    using Sounder = std::function<void(Priority)>;

    AlertsManager(std::shared_ptr<qorvanta::event_dispatch::IEventDispatcher> dispatcher, Sounder sounder);

    Key createKey(const std::string &category, const std::string &name, int id) override;
    std::shared_ptr<qorvanta::bam::IAlertFilter> createFilter(int kind, int version) override;
    bool raise(const Key &key, Priority priority, int flag, const std::wstring &title, const std::wstring &text,
               const std::wstring &translatedText) override;
    bool raiseWithFollowUp(const Key &key, Priority priority, int flag, const std::wstring &title,
                           const std::wstring &text, const std::wstring &translatedText, int followUpKind,
                           std::int64_t delayMs, const Key &followUpKey) override;
    void rectify(const Key &key) override;
    void remove(const Key &key) override;
    void acknowledge(const Key &key) override;
    void silenceAll() override;
    std::deque<qorvanta::bam::AlertPtr>
    getAlerts(const std::shared_ptr<qorvanta::bam::IAlertFilter> &filter) const override;
    qorvanta::bam::AlertPtr getMostDangerous(const std::shared_ptr<qorvanta::bam::IAlertFilter> &filter) const override;
    qorvanta::bam::AlertPtr getAlert(const Key &key) const override;

private:
    using Identity = std::pair<std::string, int>;
    using Reason = qorvanta::bam::AlertChangedReason;
    /// A danger that is present ranks above one that is over; then priority, attention still due, and recency.
    using Rank = std::tuple<bool, Priority, bool, std::uint64_t>;

    struct Entry {
        std::shared_ptr<Alert> alert;
        std::optional<Rank> rank;
        std::uint64_t raiseNumber = 0;
        std::int64_t silencedUntilMs = 0;
        Key followUpKey;
        std::int64_t followUpAtMs = 0;
    };

    void onTick();
    // These need the lock.
    Entry *find(const Key &key);
    Entry &activate(const Key &key, const Alert::Content &content);
    void changeState(Entry &entry, Alert::State state, Reason reason);
    void publish(Entry &entry, Alert::Status status, Reason reason);
    void erase(const Entry &entry);
    void endSilences(std::int64_t nowMs);
    void raiseFollowUps(std::int64_t nowMs);
    std::optional<Priority> takeDueSignal(std::int64_t nowMs);

    const std::shared_ptr<qorvanta::event_dispatch::IEventDispatcher> m_dispatcher;
    const Sounder m_sounder;
    mutable std::mutex m_mutex;
    std::map<Identity, Entry> m_entries;
    /// The alerts in the order of `getAlerts`, kept as they change, so that none is sorted at each change.
    std::map<Rank, std::shared_ptr<Alert>, std::greater<>> m_ranked;
    /// The alerts that are unacknowledged and not silenced, by priority: what sounds.
    std::array<std::size_t, 4> m_unacknowledged{};
    /// When silences and follow-ups are due, and for which alert; one that has changed since is passed over. The
    /// ticks look at these alone, however many alerts stand.
    std::multimap<std::int64_t, Identity> m_silenceEnds;
    std::multimap<std::int64_t, Identity> m_followUps;
    std::uint64_t m_raiseCount = 0;
    std::int64_t m_nextSignalMs = 0;
    support::Timer m_timer;
};

} // namespace host
