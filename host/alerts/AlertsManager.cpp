/*
 * Keeps one entry for each alert, found by name and id, and moves it through its states until it
 * ends as Normal and is dropped. Callers on any thread change the entries under one mutex;
 * activate and changeState both pass through publish, which keeps the ranking, the counts that
 * drive the sound and the posted events in step. A timer tick does what time alone brings: it ends
 * silences, turns overdue alerts into their follow-ups, and picks at most one signal, which is
 * sounded after the lock is released.
 */
#include "host/alerts/AlertsManager.h"

#include "platform/support/Clock.h"

#include <QString>

#include <algorithm>
#include <atomic>
#include <tuple>
#include <vector>

namespace host {

using namespace qorvanta::bam;

namespace {

constexpr int kTickMs = 250;
constexpr std::int64_t kSilenceMs = 30'000;
constexpr std::int64_t kAlarmSignalIntervalMs = 7'000;
constexpr std::int64_t kWarningSignalIntervalMs = 15'000;

/// Admits every alert that is not in one chosen state.
class StateFilter : public IAlertFilter
{
public:
    void setProperty(int id, std::any value) override
    {
        // The cast needs exactly an AlertState; a value of another type, such as an int, or
        // another id changes nothing.
        if (const auto *state = std::any_cast<AlertState>(&value); state && id == kExcludedState)
            m_excluded = *state;
    }
    std::any getProperty(int id) const override
    {
        return id == kExcludedState ? std::any(m_excluded.load()) : std::any();
    }
    bool isAllowed(const AlertPtr &alert) const override { return alert && alert->getState() != m_excluded; }

private:
    std::atomic<AlertState> m_excluded = AlertState::Normal;
};

// Two key objects with the same name and id mean the same alert, so callers may make a new key for
// each call.
std::pair<std::string, int> identityOf(const IAlertKey &key)
{
    return {key.getName(), key.getId()};
}

Alert::Content contentOf(AlertPriority priority, const std::wstring &title, const std::wstring &text,
                         const std::wstring &translatedText)
{
    return {priority, QString::fromStdWString(title).toStdString(), translatedText.empty() ? text : translatedText};
}

} // namespace

AlertsManager::AlertsManager(std::shared_ptr<qorvanta::event_dispatch::IEventDispatcher> dispatcher, Sounder sounder)
    : m_dispatcher(std::move(dispatcher)), m_sounder(std::move(sounder))
{
    QObject::connect(&m_timer, &support::Timer::timeout, [this] { onTick(); });
    m_timer.start(kTickMs);
}

AlertKeyPtr AlertsManager::createKey(const std::string &, const std::string &name, int id)
{
    return std::make_shared<AlertKey>(name, id);
}

std::shared_ptr<IAlertFilter> AlertsManager::createFilter(int, int)
{
    return std::make_shared<StateFilter>();
}

bool AlertsManager::raise(const Key &key, Priority priority, int flag, const std::wstring &title,
                          const std::wstring &text, const std::wstring &translatedText)
{
    return raiseWithFollowUp(key, priority, flag, title, text, translatedText, 0, 0, nullptr);
}

bool AlertsManager::raiseWithFollowUp(const Key &key, Priority priority, int, const std::wstring &title,
                                      const std::wstring &text, const std::wstring &translatedText, int,
                                      std::int64_t delayMs, const Key &followUpKey)
{
    if (!key)
        return false;
    const std::lock_guard lock(m_mutex);
    // Without this, a caller that keeps repeating its raise would bring the first alert back
    // beside the follow-up that replaced it.
    if (const Entry *followUp = find(followUpKey); followUp && followUp->alert->isActive())
        return true; // a repeat of a raise that has turned into its second alert already

    Entry &entry = activate(key, contentOf(priority, title, text, translatedText));
    // A repeat does not move the due time: raised at 1000 with a delay of 10000 and again at 5000,
    // the follow-up is still due at 11000. Once rectify has cleared the key, the next raise starts
    // a new wait.
    if (followUpKey && !entry.followUpKey) {
        entry.followUpKey = followUpKey;
        entry.followUpAtMs = support::Clock::steadyMs() + delayMs;
        m_followUps.emplace(entry.followUpAtMs, identityOf(*key));
    }
    return true;
}

void AlertsManager::rectify(const Key &key)
{
    const std::lock_guard lock(m_mutex);
    Entry *entry = find(key);
    if (!entry || !entry->alert->isActive())
        return;
    // The due time stays queued in m_followUps; raiseFollowUps passes over it because the key is
    // empty. An acknowledgement alone leaves the key, so the follow-up still comes.
    entry->followUpKey.reset();
    const bool isDone = entry->alert->isAcknowledged() || entry->alert->getPriority() == Priority::Caution;
    changeState(*entry, isDone ? AlertState::Normal : AlertState::Rectified, Reason::Rectified);
}

void AlertsManager::remove(const Key &key)
{
    const std::lock_guard lock(m_mutex);
    if (Entry *entry = find(key))
        changeState(*entry, AlertState::Normal, Reason::Removed);
}

void AlertsManager::acknowledge(const Key &key)
{
    const std::lock_guard lock(m_mutex);
    if (Entry *entry = find(key); entry && !entry->alert->isAcknowledged())
        changeState(*entry, entry->alert->isActive() ? AlertState::Acknowledged : AlertState::Normal,
                    Reason::Acknowledged);
}

void AlertsManager::silenceAll()
{
    const std::lock_guard lock(m_mutex);
    for (auto &[identity, entry] : m_entries) {
        if (entry.alert->getState() == AlertState::Unacknowledged && entry.alert->getPriority() != Priority::Caution) {
            entry.silencedUntilMs = support::Clock::steadyMs() + kSilenceMs;
            m_silenceEnds.emplace(entry.silencedUntilMs, identity);
            // Silenced does not erase the entry, so the loop over m_entries stays valid; a change
            // to Normal here would break it.
            changeState(entry, AlertState::Silenced, Reason::Silenced);
        }
    }
}

std::deque<AlertPtr> AlertsManager::getAlerts(const std::shared_ptr<IAlertFilter> &filter) const
{
    std::vector<AlertPtr> ranked;
    {
        const std::lock_guard lock(m_mutex);
        ranked.reserve(m_ranked.size());
        for (const auto &[rank, alert] : m_ranked)
            ranked.push_back(alert);
    }

    // The caller's filter runs without the lock, so it may call the manager.
    std::deque<AlertPtr> alerts;
    for (AlertPtr &alert : ranked) {
        if (!filter || filter->isAllowed(alert))
            alerts.push_back(std::move(alert));
    }
    return alerts;
}

AlertPtr AlertsManager::getMostDangerous(const std::shared_ptr<IAlertFilter> &filter) const
{
    // A few at a time, as the filter runs without the lock: the first is nearly always the one.
    constexpr std::size_t kAtOnce = 16;
    // A rank rather than an iterator, since the map may change while the lock is released. With 20
    // alerts that the filter all refuses, the rounds take 16, then 4, then none, which gives null.
    std::optional<Rank> after;
    for (;;) {
        std::vector<AlertPtr> some;
        {
            const std::lock_guard lock(m_mutex);
            auto next = after ? m_ranked.upper_bound(*after) : m_ranked.begin();
            for (; next != m_ranked.end() && some.size() < kAtOnce; ++next) {
                some.push_back(next->second);
                after = next->first;
            }
        }
        if (some.empty())
            return nullptr;
        for (const AlertPtr &alert : some) {
            if (!filter || filter->isAllowed(alert))
                return alert;
        }
    }
}

AlertPtr AlertsManager::getAlert(const Key &key) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = key ? m_entries.find(identityOf(*key)) : m_entries.end();
    // An alert that is no longer active gives null, although getAlerts may still list it.
    return found != m_entries.end() && found->second.alert->isActive() ? found->second.alert : nullptr;
}

void AlertsManager::onTick()
{
    std::unique_lock lock(m_mutex);
    const std::int64_t nowMs = support::Clock::steadyMs();
    // Both steps come before the signal is chosen, so an alert that they make unacknowledged can
    // sound in this same tick.
    endSilences(nowMs);
    raiseFollowUps(nowMs);
    const auto signal = takeDueSignal(nowMs);
    lock.unlock();
    if (signal)
        m_sounder(*signal);
}

AlertsManager::Entry *AlertsManager::find(const Key &key)
{
    const auto found = key ? m_entries.find(identityOf(*key)) : m_entries.end();
    return found == m_entries.end() ? nullptr : &found->second;
}

AlertsManager::Entry &AlertsManager::activate(const Key &key, const Alert::Content &content)
{
    Entry &entry = m_entries[identityOf(*key)];
    if (!entry.alert)
        entry.alert = std::make_shared<Alert>(key);

    Alert::Status status = entry.alert->status();
    const bool wasActive = entry.alert->isActive();
    // A first raise, a raise of an alert no longer active, or a higher priority starts the alert
    // afresh: it loses its acknowledgement or silence and gets a new number. A repeat with equal
    // content posts nothing.
    if (!wasActive || content.priority > status.content.priority) {
        entry.raiseNumber = ++m_raiseCount;
        if (content.priority != Priority::Caution)
            m_nextSignalMs = 0;
        publish(entry, {content, AlertState::Unacknowledged, false, support::Clock::nowMs() / 1000},
                wasActive ? Reason::Escalated : Reason::Raised);
    } else if (content != status.content) {
        // A lower priority also lands here and keeps the state and the acknowledgement, so an
        // acknowledged alert that eases does not sound again.
        const Reason reason = content.priority == status.content.priority ? Reason::TextChanged : Reason::Raised;
        status.content = content;
        publish(entry, status, reason);
    }
    return entry;
}

void AlertsManager::changeState(Entry &entry, AlertState state, Reason reason)
{
    Alert::Status status = entry.alert->status();
    status.state = state;
    status.isAcknowledged |= reason == Reason::Acknowledged;
    publish(entry, std::move(status), reason);
    // Comes last, since it destroys the entry: after a change to Normal the caller's reference is
    // dead. Publishing first has already taken the alert out of the counts.
    if (state == AlertState::Normal)
        erase(entry);
}

void AlertsManager::publish(Entry &entry, Alert::Status status, Reason reason)
{
    const AlertState state = status.state;
    const Priority priority = status.content.priority;
    const bool isActive = state != AlertState::Normal && state != AlertState::Rectified;
    // The first field decides before the priority does: a present warning, with true, stands above
    // an alarm that is over, with false. Raise numbers are not shared between entries, so no two
    // alerts claim the same place in m_ranked.
    const Rank rank{isActive && priority != Priority::Caution, priority, !status.isAcknowledged, entry.raiseNumber};
    const auto unacknowledged = [this](AlertState state, Priority priority) -> std::size_t * {
        return state == AlertState::Unacknowledged ? &m_unacknowledged.at(std::size_t(priority)) : nullptr;
    };
    // Must run before setStatus, while the alert still holds its old state and priority;
    // afterwards the count to lower could not be found.
    if (std::size_t *was = unacknowledged(entry.alert->getState(), entry.alert->getPriority()))
        --*was;
    if (std::size_t *is = unacknowledged(state, priority))
        ++*is;
    entry.alert->setStatus(std::move(status));
    if (entry.rank != rank) {
        if (entry.rank)
            m_ranked.erase(*entry.rank);
        entry.rank = rank;
        m_ranked.emplace(rank, entry.alert);
    }
    m_dispatcher->post(Events::AlertChanged, AlertEventInfo{reason, entry.alert, state});
}

void AlertsManager::erase(const Entry &entry)
{
    if (entry.rank)
        m_ranked.erase(*entry.rank);
    m_entries.erase(identityOf(*entry.alert->getKey()));
}

void AlertsManager::endSilences(std::int64_t nowMs)
{
    while (!m_silenceEnds.empty() && m_silenceEnds.begin()->first <= nowMs) {
        const Identity identity = m_silenceEnds.extract(m_silenceEnds.begin()).mapped();
        const auto found = m_entries.find(identity);
        if (found == m_entries.end())
            continue;
        Entry &entry = found->second;
        // A queued end may belong to an earlier silence. Silenced at 1000, raised to a higher
        // priority and silenced again at 20000, the alert is quiet until 50000, so the end queued
        // for 31000 is passed over.
        if (entry.alert->isSilenced() && nowMs >= entry.silencedUntilMs) {
            changeState(entry, AlertState::Unacknowledged, Reason::SilenceEnded);
            m_nextSignalMs = 0;
        }
    }
}

void AlertsManager::raiseFollowUps(std::int64_t nowMs)
{
    while (!m_followUps.empty() && m_followUps.begin()->first <= nowMs) {
        const Identity identity = m_followUps.extract(m_followUps.begin()).mapped();
        const auto due = m_entries.find(identity);
        if (due == m_entries.end() || !due->second.followUpKey || nowMs < due->second.followUpAtMs)
            continue;
        // Key and content are copied first, as changeState erases the entry that they come from.
        const Key followUpKey = due->second.followUpKey;
        Alert::Content content = due->second.alert->status().content;
        content.priority = std::max(content.priority, Priority::Alarm);
        changeState(due->second, AlertState::Normal, Reason::Removed);
        // From here on the alert is found under the follow-up key; a rectify with the first key no
        // longer reaches it.
        activate(followUpKey, content);
    }
}

std::optional<AlertPriority> AlertsManager::takeDueSignal(std::int64_t nowMs)
{
    Priority highest = Priority::Caution;
    for (std::size_t priority = 0; priority < m_unacknowledged.size(); ++priority) {
        if (m_unacknowledged[priority] > 0)
            highest = Priority(priority);
    }
    if (highest == Priority::Caution || nowMs < m_nextSignalMs)
        return std::nullopt;
    // One interval serves all alerts together: after a signal at 10000 the next comes at 17000 for
    // an alarm and at 25000 for a warning, however many stand.
    m_nextSignalMs = nowMs + (highest == Priority::Warning ? kWarningSignalIntervalMs : kAlarmSignalIntervalMs);
    return highest;
}

} // namespace host
