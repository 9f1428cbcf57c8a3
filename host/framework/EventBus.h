#pragma once

#include "platform/framework/IEventDispatcher.h"

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <map>

namespace host {

/// Carries the events between the host's services and the module. Posting is allowed on any thread; events are queued
/// and delivered in order on the GUI thread, where everything else is called, and never to their poster.
class EventBus : public QObject
{
public:
    using Identity = qorvanta::event_dispatch::EventIdentity;
    using Listener = std::function<void(int id, const Identity &, const std::any &payload)>;

    EventBus();
    ~EventBus() override;

    /// `poster` is the listener's owner, or the module's dispatcher, that the event must not return to.
    void post(int id, std::any payload, Identity identity, const void *poster);
    void post(Events id, std::any payload = {}, const void *poster = nullptr);

    /// Hears every event for as long as `owner` lives.
    void listen(const QObject *owner, Listener listener);

    /// The dispatcher of the module with that id. Each has its own, which is how the bus knows who posted.
    std::shared_ptr<qorvanta::event_dispatch::IEventDispatcher> dispatcherFor(const std::string &moduleId);

    /// Nothing is delivered from now on.
    void stop() { m_stopped = true; }

private:
    class Dispatcher;

    struct Subscription {
        QPointer<const QObject> lifetime;
        const void *owner;
        Listener listener;
    };

    void deliver(int id, const Identity &identity, const std::any &payload, const void *poster);

    // A deque, because a listener may subscribe another one while it is being called.
    std::deque<Subscription> m_subscriptions;
    std::map<std::string, std::shared_ptr<Dispatcher>> m_dispatchers;
    bool m_stopped = false;
};

} // namespace host
