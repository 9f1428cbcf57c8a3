#pragma once

#include "platform/framework/Events.h"
#include "platform/framework/IBaseInterface.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace qorvanta::event_dispatch {

/// Who sent an event, and when.
struct EventIdentity {
    std::int64_t timestampUs = 0;
    std::int32_t sequence = 0;
    std::string sender;

    /// The current time and no sender name.
    static EventIdentity empty();
    static EventIdentity from(std::string sender);
};

class ISynchronizationContext;

class IEventHandler
{
public:
    virtual ~IEventHandler() = default;

    virtual void onEvent(int id, const EventIdentity &identity, const std::any &payload) = 0;
    virtual std::shared_ptr<ISynchronizationContext> getSynchronizationContext() = 0;
    virtual bool isEventAcceptable(int id) const = 0;
};

/// Carries events between host and modules. Posting is allowed on any thread; events arrive later and in order,
/// and never at the module that posted them.
class IEventDispatcher : public ISharedInterface
{
public:
    virtual void postEvent(int id, std::any payload, EventIdentity identity) = 0;
    virtual void registerEventHandler(std::weak_ptr<IEventHandler> handler, int priority) = 0;

    void post(Events id, std::any payload = {}, EventIdentity identity = EventIdentity::empty())
    {
        postEvent(static_cast<int>(id), std::move(payload), std::move(identity));
    }
};

/// Copies the payload into `value` when it holds exactly a T; otherwise leaves `value` alone.
template <class T>
bool can_any_cast(const std::any &payload, T &value)
{
    const T *held = std::any_cast<T>(&payload);
    if (held)
        value = *held;
    return held != nullptr;
}

} // namespace qorvanta::event_dispatch
