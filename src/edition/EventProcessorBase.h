#pragma once

#include "platform/framework/IEventDispatcher.h"

/// Hands each host event to the manager or model that it concerns. GUI thread.
class EventProcessorBase
{
public:
    virtual ~EventProcessorBase() = default;

    /// Routes every known event, whether or not the edition accepts it. Always true.
    virtual bool ProcessEvent(int id, const qorvanta::event_dispatch::EventIdentity &identity, const std::any &payload);
    virtual bool isEventAcceptable(int id) const = 0;
};
