/*
 * Finds the engine's route manager and the main scene for callers, doing nothing further when
 * either is missing.
 */
#include "routes/RouteServices.h"

#include "core/App.h"
#include "core/MainScene.h"
#include "platform/engine/ISdkManager.h"

namespace qorvanta::ecs {

std::shared_ptr<IRouteManager> requireRouteManager(const char *noEngine, const char *noManager)
{
    const auto engine = app().getSDKManager();
    ECS_REQUIRE(engine, noEngine, return nullptr);
    IRouteManager *manager = engine->getRoutesManager();
    ECS_REQUIRE(manager, noManager, return nullptr);
    // Points to the manager but shares ownership of the engine, whose manager is only a raw
    // pointer.
    return {engine, manager};
}

void centerMainChart(const QGeoCoordinate &position)
{
    if (ISDKScene *scene = requireMainScene())
        scene->setCenter(position);
}

} // namespace qorvanta::ecs
