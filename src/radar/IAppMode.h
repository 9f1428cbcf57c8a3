#pragma once

#include "radar/AppModeManager.h"

namespace qorvanta::ecs {

/// A mode of the application other than the chart mode. It is owned as a QObject, never through this interface.
class IAppMode
{
public:
    virtual AppModeManager::AppModeEnum type() const = 0;
    virtual bool activate() = 0;
    virtual bool deactivate() = 0;

protected:
    ~IAppMode() = default;
};

} // namespace qorvanta::ecs
