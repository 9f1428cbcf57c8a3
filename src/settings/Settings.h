// SKELETON
#pragma once

#include "platform/framework/IApplicationSettings.h"
#include "settings/CommonData.h"
#include "settings/EchoSettings.h"
#include <QObject>

namespace qorvanta::ecs::settings {

class Settings : public QObject
{
    Q_OBJECT

public:
    Settings(const application_settings::ApplicationPaths &, QObject *parent) : QObject(parent) {}
    bool loadSettings() { return true; }
    void showRestoredSettings() {}
    application_settings::ApplicationPaths getAppPaths() { return {}; }
    CommonData *commonData() { return {}; }
    EchoSettings *echoSettings() { return {}; }
};

} // namespace qorvanta::ecs::settings
