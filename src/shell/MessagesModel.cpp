/*
 * Keeps timed messages as a stack, with the newest at the back and on show, and permanent ones in
 * a map whose values are published as a list. Age is counted in ticks of one timer, which runs
 * only while timed messages exist, and each message remembers the tick it was added at. Whenever
 * messages are removed, by hand or by age, the one now at the back is announced again.
 */
#include "shell/MessagesModel.h"

#include "core/GuiBase.h"
#include "platform/support/Notify.h"

namespace qorvanta::ecs::gui {
namespace {

constexpr int kTickMs = 1000;

} // namespace

MessagesModel::MessagesModel(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &support::Timer::timeout, this, &MessagesModel::tick);
}

void MessagesModel::setPermanentMessagesList(const QStringList &list)
{
    support::setAndNotify(this, m_permanentMessagesList, list, &MessagesModel::permanentMessagesListChanged);
}

void MessagesModel::setHeld(bool held)
{
    support::setAndNotify(this, m_held, held, &MessagesModel::heldChanged);
}

QString MessagesModel::currentMessage() const
{
    return m_timed.empty() ? QString() : m_timed.back().text;
}

void MessagesModel::addMessage(const QString &message, int live_time_seconds)
{
    m_timed.push_back({message, m_ticks, live_time_seconds});
    emit showMessage(message);
    m_timer.start(kTickMs);
}

void MessagesModel::addMessage(const QString &message)
{
    addMessage(message, GuiBase::kMessageLifetimeS);
}

void MessagesModel::removeNewestMessage()
{
    if (m_timed.empty())
        return;
    m_timed.pop_back();
    publishAfterRemoval();
}

void MessagesModel::addPermanentMessage(const QString &key, const QString &message)
{
    m_permanent.insert(key, message);
    // The map is ordered by key, so the list is too, and a key used again replaces its text
    // instead of adding a line.
    setPermanentMessagesList(m_permanent.values());
}

void MessagesModel::removePermanentMessage(const QString &key)
{
    m_permanent.remove(key);
    setPermanentMessagesList(m_permanent.values());
}

void MessagesModel::tick()
{
    // A held model does not count the tick at all, so no message loses any of its lifetime.
    if (m_held)
        return;
    ++m_ticks;
    const auto expired = [this](const ShowingMessage &message) {
        // A message with a lifetime of 5 that was added at tick 3 goes when the count reaches 8.
        return message.lifetimeS >= 0 && m_ticks - message.startTick >= static_cast<quint64>(message.lifetimeS);
    };
    if (std::erase_if(m_timed, expired) > 0)
        publishAfterRemoval();
    if (!m_timed.empty())
        emit messageTimeChanged(static_cast<int>(m_ticks - m_timed.back().startTick));
}

void MessagesModel::publishAfterRemoval()
{
    emit showMessage(currentMessage());
    if (!m_timed.empty())
        return;
    m_timer.stop();
    // The count may start over only when no message is left, because those still waiting measure
    // their age against it.
    m_ticks = 0;
}

} // namespace qorvanta::ecs::gui
