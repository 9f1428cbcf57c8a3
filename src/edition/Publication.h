#pragma once

#include "core/Log.h"

#include <QQmlContext>

#include <span>

namespace qorvanta::ecs::gui {

/// A model under its name in QML, and what to log, if anything, when it could not be created.
struct Publication {
    const char *name;
    QObject *model;
    const char *missing;
};

inline void publish(QQmlContext &context, std::span<const Publication> models)
{
    for (const auto &[name, model, missing] : models) {
        if (model)
            context.setContextProperty(name, model);
        else if (missing)
            ECS_ERROR << missing;
    }
}

} // namespace qorvanta::ecs::gui
