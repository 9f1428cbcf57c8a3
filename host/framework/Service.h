#pragma once

#include "host/framework/Context.h"

#include <QObject>

#include <span>

namespace host {

/// One service of the host. It derives from its platform interface as well, if the module is to request it.
/// Created, started, stopped and destroyed on the GUI thread. A constructor or `start` may throw StartError.
class Service : public QObject
{
public:
    explicit Service(Context &context) : m_context(context) {}

    /// Every service exists; the module is not loaded yet.
    virtual void start() {}
    /// The module's models are listening: the time for events that describe a state.
    virtual void onScenesReady() {}
    /// The module is gone; every service still exists.
    virtual void stop() {}

    Context &context() const { return m_context; }

    /// Any thread.
    void post(Events id, std::any payload = {}) const
    {
        m_context.events().post(id, std::move(payload), static_cast<const QObject *>(this));
    }

    /// Calls `action` with the payload of each such event of the module or another service, when it is a T.
    template <class T, class Action>
    void on(Events wanted, Action action)
    {
        on(wanted, [action](const std::any &payload) {
            if (const T *value = std::any_cast<T>(&payload))
                action(*value);
        });
    }

    void on(Events wanted, std::function<void(const std::any &)> action)
    {
        m_context.events().listen(this, [wanted, action](int id, const EventBus::Identity &, const std::any &payload) {
            if (id == static_cast<int>(wanted))
                action(payload);
        });
    }

private:
    Context &m_context;
};

/// A line of the table of services.
struct ServiceEntry {
    /// As written after --without.
    const char *name;
    /// Null for a service that only the host uses.
    const char *interfaceId;
    /// May return null when the options do not call for the service.
    std::shared_ptr<Service> (*create)(Context &);
};

/// Every service, in the order of creation.
std::span<const ServiceEntry> serviceTable();
QStringList serviceNames();

} // namespace host
