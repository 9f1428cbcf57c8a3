/*
 * Adds the route exchange to the running module and relays to its router two sensor events that
 * the router would turn down. While a HeldWrites lives, write statuses are queued in it instead,
 * found through one pointer that its constructor sets and `release` or its destructor clears.
 */
#include "support/RouteExchange.h"

#include "edition/EventProcessorBrix.h"
#include "edition/Gui.h"
#include "host/framework/EventBus.h"
#include "support/Harness.h"

namespace test {
namespace {

HeldWrites *held = nullptr;

} // namespace

void enableRouteExchange(Harness &harness)
{
    using qorvanta::ecs::app;
    auto *gui = static_cast<qorvanta::ecs::gui::Gui *>(app().GetGui());
    gui->addRouteExchange(*app().getEngine());
    harness.host().context().events().listen(gui, [](int id, const auto &identity, const std::any &payload) {
        EventProcessorBrix router;
        const auto event = static_cast<Events>(id);
        if ((event != Events::SensorBinaryData && event != Events::SensorWriteStatus) || router.isEventAcceptable(id))
            return;
        // The closure copies identity and payload, since the references end with this call.
        if (event == Events::SensorWriteStatus && held)
            held->m_held.push_back(
                [id, identity, payload] { EventProcessorBrix().ProcessEvent(id, identity, payload); });
        else
            router.ProcessEvent(id, identity, payload);
    });
}

HeldWrites::HeldWrites()
{
    held = this;
}

HeldWrites::~HeldWrites()
{
    held = nullptr;
}

void HeldWrites::release()
{
    // Cleared first, so that a status arriving during the deliveries goes straight to the router
    // and does not join the queue.
    held = nullptr;
    for (const auto &deliver : std::exchange(m_held, {}))
        deliver();
}

} // namespace test
