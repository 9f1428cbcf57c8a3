#include "support/RouteExchange.h"

#include "edition/EventProcessorBrix.h"
#include "edition/Gui.h"
#include "host/framework/EventBus.h"
#include "support/Harness.h"

namespace test {

void enableRouteExchange(Harness &harness)
{
    using qorvanta::ecs::app;
    auto *gui = static_cast<qorvanta::ecs::gui::Gui *>(app().GetGui());
    gui->addRouteExchange(*app().getEngine());
    harness.host().context().events().listen(gui, [](int id, const auto &identity, const std::any &payload) {
        EventProcessorBrix router;
        const auto event = static_cast<Events>(id);
        if ((event == Events::SensorBinaryData || event == Events::SensorWriteStatus) && !router.isEventAcceptable(id))
            router.ProcessEvent(id, identity, payload);
    });
}

} // namespace test
