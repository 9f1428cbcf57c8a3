#pragma once

#include "core/GuiBase.h"
#include "platform/engine/ISDKScene.h"
#include "platform/engine/IScene.h"

#include <optional>

// Reaching the window's scenes and converting points on them.
namespace qorvanta::ecs::gui {

/// A scene item with its engine scene; both or neither.
struct FoundScene {
    IScene *item = nullptr;
    ISDKScene *engine = nullptr;

    explicit operator bool() const { return engine; }
};

/// Looks a scene up by name, on the GUI thread, and logs the missing link with the caller's text.
/// A null text stands for a link that may be absent.
FoundScene findScene(const QString &name, const char *noItemText, const char *noEngineText);

/// A custom layer of the main scene; null, and logged, when a link is missing.
ILayer *findMainLayer(Layer index);

inline bool isMainScene(const IScene *scene)
{
    return scene && scene->objectName() == kMainScene;
}

/// Takes a point through a chain of conversions. A geographic point is (longitude, latitude).
std::optional<QPointF> convertPoint(const ISDKScene &scene, const QPointF &point,
                                    std::initializer_list<Transform> chain);

inline QPointF toPoint(const QGeoCoordinate &position)
{
    return {position.longitude(), position.latitude()};
}

inline QGeoCoordinate toCoordinate(const QPointF &point)
{
    return {point.y(), point.x()};
}

} // namespace qorvanta::ecs::gui
