#pragma once

#include "platform/framework/IBaseInterface.h"
#include "platform/framework/IEventDispatcher.h"
#include "platform/framework/IInterfaceManager.h"

#include <QObject>

#include <memory>

class EventProcessorBase;

namespace qorvanta::ecs {
class App;
}

class IHalcyraPlugin : public IBaseInterface
{
public:
    static const InterfaceInfo &interfaceInfoStatic();
};

/// What the host sees of the module: it collects the host's services, starts the application and receives the events.
/// Events may arrive on any thread and are routed on the GUI thread, where everything else is called.
class HalcyraPlugin : public IHalcyraPlugin,
                      public qorvanta::event_dispatch::IEventHandler,
                      public std::enable_shared_from_this<HalcyraPlugin>
{
public:
    HalcyraPlugin();
    ~HalcyraPlugin() override;

    InterfaceInfo interfaceInfo() const override;
    void acceptInterfaceManager(const std::shared_ptr<qorvanta::interface_manager::IInterfaceManager> &) override;
    void interfaceIsRegistered(const std::string &) override {}
    void allInterfacesIsRegistered() override;

    void onEvent(int id, const qorvanta::event_dispatch::EventIdentity &identity, const std::any &payload) override;
    std::shared_ptr<qorvanta::event_dispatch::ISynchronizationContext> getSynchronizationContext() override;
    bool isEventAcceptable(int id) const override;

private:
    template <class Service>
    std::shared_ptr<Service> request(const char *id) const;

    std::shared_ptr<qorvanta::interface_manager::IInterfaceManager> m_interfaceManager;
    std::shared_ptr<qorvanta::event_dispatch::IEventDispatcher> m_dispatcher;
    std::unique_ptr<EventProcessorBase> m_router;
    qorvanta::ecs::App *m_app;
    QObject m_guiThread;
};
