#pragma once

#include "core/Log.h"
#include "platform/engine/ISDKScene.h"

namespace qorvanta::ecs {

/// The engine's main scene; when there is none, logs which step on the way to it is missing. Any thread.
ISDKScene *requireMainScene();

/// One of its custom layers as its interface, likewise.
template <class Interface>
Interface *requireMainLayer(Layer index)
{
    const ISDKScene *scene = requireMainScene();
    if (!scene)
        return nullptr;
    auto *layer = dynamic_cast<Interface *>(scene->getLayer(index));
    ECS_REQUIRE(layer, "layer is nullptr", return nullptr);
    return layer;
}

} // namespace qorvanta::ecs
