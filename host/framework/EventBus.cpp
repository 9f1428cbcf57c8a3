/*
 * Events from services and modules each become one queued call that walks a single list of
 * subscriptions. A module's Dispatcher posts with its own address as the poster and registers
 * handlers under that same address, which is how deliver skips them when the module's own event
 * comes round.
 */
#include "host/framework/EventBus.h"

namespace host {

using namespace qorvanta::event_dispatch;

class EventBus::Dispatcher : public IEventDispatcher
{
public:
    explicit Dispatcher(EventBus &bus) : m_bus(bus) {}

    void postEvent(int id, std::any payload, EventIdentity identity) override
    {
        m_bus.post(id, std::move(payload), std::move(identity), this);
    }

    void registerEventHandler(std::weak_ptr<IEventHandler> handler, int) override
    {
        // The handler is held weakly and locked for each event, so the bus does not prolong its
        // life between events.
        const auto forward = [handler](int id, const EventIdentity &identity, const std::any &payload) {
            const auto alive = handler.lock();
            if (alive && alive->isEventAcceptable(id))
                alive->onEvent(id, identity, payload);
        };
        // The lifetime is the bus itself, so this entry stays in the list, and a handler that is
        // gone is passed over by the lock above.
        m_bus.m_subscriptions.push_back({&m_bus, this, forward});
    }

private:
    EventBus &m_bus;
};

EventBus::EventBus() = default;
EventBus::~EventBus() = default;

void EventBus::post(int id, std::any payload, Identity identity, const void *poster)
{
    QMetaObject::invokeMethod(
        this,
        [this, id, poster, payload = std::move(payload), identity = std::move(identity)] {
            deliver(id, identity, payload, poster);
        },
        Qt::QueuedConnection);
}

void EventBus::post(Events id, std::any payload, const void *poster)
{
    post(static_cast<int>(id), std::move(payload), Identity::from("host"), poster);
}

void EventBus::listen(const QObject *owner, Listener listener)
{
    m_subscriptions.push_back({owner, owner, std::move(listener)});
}

std::shared_ptr<IEventDispatcher> EventBus::dispatcherFor(const std::string &moduleId)
{
    std::shared_ptr<Dispatcher> &dispatcher = m_dispatchers[moduleId];
    if (!dispatcher)
        dispatcher = std::make_shared<Dispatcher>(*this);
    return dispatcher;
}

void EventBus::deliver(int id, const Identity &identity, const std::any &payload, const void *poster)
{
    // The size is read on each turn, so a listener added during delivery also gets the current
    // event. Indexes are used because push_back invalidates a deque's iterators.
    for (size_t i = 0; i < m_subscriptions.size() && !m_stopped; ++i) {
        const Subscription &subscription = m_subscriptions[i];
        if (subscription.lifetime && subscription.owner != poster)
            subscription.listener(id, identity, payload);
    }
}

} // namespace host
