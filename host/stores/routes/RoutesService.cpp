#include "host/stores/routes/RoutesService.h"

#include "host/demo/DemoRoute.h"
#include "host/stores/routes/RoutesDatabaseManager.h"

namespace host {

RoutesService::RoutesService(Context &context)
    : Service(context),
      m_writes(std::make_shared<WriteReport>(DataStore::Routes,
                                             [this](Events id, std::any payload) { post(id, std::move(payload)); })),
      m_manager(
          std::make_shared<RoutesDatabaseManager>(context.home().dataDir() + "/routes.sqlite", m_writes->observer()))
{
    // Refused, and so left as the operator has edited it, when it is there already.
    if (context.options().demo)
        m_manager->routesDatabase().lock()->addRoute(demo::plannedRoute());
}

} // namespace host
