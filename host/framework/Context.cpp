#include "host/framework/Context.h"

#include "host/framework/Service.h"

namespace host {

Context::Context(Options options) : m_options(std::move(options)), m_home(std::make_shared<Home>(m_options.home)) {}

Context::~Context()
{
    // Last in, first out: a service may use those that were created before it.
    while (!m_services.empty()) {
        const std::shared_ptr<Service> last = std::move(m_services.back());
        m_services.pop_back();
    }
}

void Context::announceScenes()
{
    if (std::exchange(m_scenesAnnounced, true))
        return;
    // Queued, because the module connects its models in the same call that creates the scenes.
    QMetaObject::invokeMethod(
        &m_events,
        [this] {
            for (const std::shared_ptr<Service> &service : m_services)
                service->onScenesReady();
        },
        Qt::QueuedConnection);
}

} // namespace host
