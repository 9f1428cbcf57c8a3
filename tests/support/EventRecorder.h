#pragma once

#include "host/framework/EventBus.h"

#include <QCoreApplication>

#include <vector>

namespace test {

/// A real event bus that remembers what it delivers, for testing one host service on its own.
class EventRecorder
{
public:
    EventRecorder()
    {
        m_bus.listen(&m_listener,
                     [this](int id, const auto &, const std::any &payload) { m_events.emplace_back(id, payload); });
    }

    std::shared_ptr<qorvanta::event_dispatch::IEventDispatcher> dispatcher() { return m_bus.dispatcherFor("tested"); }

    /// The payloads of the events of that id since they were last taken.
    template <class T>
    std::vector<T> take(Events id)
    {
        QCoreApplication::sendPostedEvents();
        std::vector<T> payloads;
        std::erase_if(m_events, [&](const auto &event) {
            const bool isWanted = event.first == static_cast<int>(id);
            if (isWanted)
                payloads.push_back(std::any_cast<T>(event.second));
            return isWanted;
        });
        return payloads;
    }

private:
    host::EventBus m_bus;
    QObject m_listener;
    std::vector<std::pair<int, std::any>> m_events;
};

} // namespace test
