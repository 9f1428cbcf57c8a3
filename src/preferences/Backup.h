// SKELETON
#pragma once

#include "platform/framework/IApplicationSettings.h"
#include <QObject>

namespace qorvanta::ecs {

class Backup : public QObject
{
    Q_OBJECT

public:
    explicit Backup(QObject *parent = nullptr) : QObject(parent) {}
    // The paths are not stored, so the call has no effect, whatever it is given.
    void setApplicationPaths(const application_settings::ApplicationPaths &) {}
};

} // namespace qorvanta::ecs
