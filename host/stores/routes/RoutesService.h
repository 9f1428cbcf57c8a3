#pragma once

#include "host/framework/Service.h"
#include "host/stores/WriteReport.h"
#include "platform/routes/IRoutesDatabase.h"

namespace host {

/// Offers the routes database of the home folder. In the demo it holds the route that the simulated ship follows.
class RoutesService : public Service, public IRoutes
{
public:
    explicit RoutesService(Context &context);

    void onScenesReady() override { m_writes->repost(); }
    std::weak_ptr<IRoutesDatabaseManager> getRoutesDatabaseManager() override { return m_manager; }

private:
    const std::shared_ptr<WriteReport> m_writes;
    const std::shared_ptr<IRoutesDatabaseManager> m_manager;
};

} // namespace host
