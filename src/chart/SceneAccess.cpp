/*
 * Finds scenes and layers by way of the GUI object and takes points through coordinate
 * conversions; a missing link or a failed conversion gives an empty result.
 */
#include "chart/SceneAccess.h"

#include "core/Log.h"

namespace qorvanta::ecs::gui {

FoundScene findScene(const QString &name, const char *noItemText, const char *noEngineText)
{
    GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui nullptr", return {});
    auto *item = qobject_cast<IScene *>(gui->getScene(name));
    if (item && item->sdkScene())
        return {item, item->sdkScene()};
    // The text depends on how far the lookup got: to no item, or to an item without an engine
    // scene.
    if (const char *text = item ? noEngineText : noItemText)
        ECS_ERROR << text;
    return {};
}

ILayer *findMainLayer(Layer index)
{
    const FoundScene scene = findScene(kMainScene, "main scene nullptr", "sdkScene nullptr");
    if (!scene)
        return nullptr;
    ILayer *layer = scene.engine->getLayer(index);
    ECS_REQUIRE(layer, "layer nullptr", return nullptr);
    return layer;
}

std::optional<QPointF> convertPoint(const ISDKScene &scene, const QPointF &point,
                                    std::initializer_list<Transform> chain)
{
    double pair[2] = {point.x(), point.y()};
    for (const Transform kind : chain) {
        // The pair is both input and output, so each conversion continues from the previous
        // result; one failure discards the whole chain.
        if (!scene.transform(kind, pair, pair))
            return std::nullopt;
    }
    return QPointF(pair[0], pair[1]);
}

} // namespace qorvanta::ecs::gui
