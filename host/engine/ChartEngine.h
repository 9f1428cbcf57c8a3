// SKELETON
#pragma once

#include "host/framework/Service.h"
#include "platform/engine/ISdkManager.h"

#include <QQmlEngine>

namespace host {

class ChartEngine : public Service, public ISdkWrapper
{
public:
    explicit ChartEngine(Context &context) : Service(context) { qmlRegisterModule("SDKQMLGL", 1, 0); }
    std::weak_ptr<ISdkManager> getSdkManager() override { return {}; }
};

} // namespace host
