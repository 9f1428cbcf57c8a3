/*
 * Looks up the features between two corners in the scene behind the item and wraps each as a chart
 * object. The caller's list is cleared only once both scene and box are valid, so a false return
 * leaves it as it was.
 */
#include "host/engine/UserObjectsManager.h"

#include "host/engine/chart/ChartObject.h"
#include "host/engine/scene/Scene.h"
#include "platform/engine/IScene.h"

namespace host {

bool UserObjectsManager::getMasterObjects(IScene *item, const QGeoCoordinate &first, const QGeoCoordinate &second,
                                          std::vector<MU::MasterObject> &objects) const
{
    const auto *scene = item ? dynamic_cast<const Scene *>(item->sdkScene()) : nullptr;
    const std::optional<GeoBox> box = boxBetween(first, second);
    if (!scene || !box)
        return false;

    objects.clear();
    for (const FeatureRef &feature : scene->state().pick(*box))
        objects.push_back({std::make_shared<ChartObject>(feature)});
    return true;
}

} // namespace host
