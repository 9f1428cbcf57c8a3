#pragma once

#include "host/framework/EventBus.h"
#include "host/framework/Home.h"
#include "host/framework/Options.h"

#include <memory>
#include <vector>

namespace host {

class Service;

/// What the host's services share: options, home, event bus and each other. It outlives them all. GUI thread.
class Context
{
public:
    explicit Context(Options options);
    ~Context();

    const Options &options() const { return m_options; }
    const Home &home() const { return *m_home; }
    EventBus &events() { return m_events; }

    /// The service of that class or interface; null when the host runs without it, or has not created it yet.
    template <class T>
    std::shared_ptr<T> find() const
    {
        for (const std::shared_ptr<Service> &service : m_services) {
            if (auto found = std::dynamic_pointer_cast<T>(service))
                return found;
        }
        return nullptr;
    }

    /// For the chart engine: the window's first scene exists. The services hear of it once the module has started.
    void announceScenes();

private:
    friend class Host;

    Options m_options;
    std::shared_ptr<Home> m_home;
    EventBus m_events;
    std::vector<std::shared_ptr<Service>> m_services;
    bool m_scenesAnnounced = false;
};

} // namespace host
