/*
 * Stamps event identities in microseconds from a millisecond clock, so identities made within the
 * same millisecond share a timestamp.
 */
#include "platform/framework/IEventDispatcher.h"

#include "platform/support/Clock.h"

namespace qorvanta::event_dispatch {

EventIdentity EventIdentity::empty()
{
    return from({});
}

EventIdentity EventIdentity::from(std::string sender)
{
    return {support::Clock::nowMs() * 1000, 0, std::move(sender)};
}

} // namespace qorvanta::event_dispatch
