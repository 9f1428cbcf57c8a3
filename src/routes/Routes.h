// SKELETON
#pragma once

#include "platform/routes/Route.h"
#include <QObject>

namespace qorvanta::ecs {

class Routes : public QObject
{
    Q_OBJECT

public:
    explicit Routes(QObject *parent = nullptr) : QObject(parent) {}
    bool addRoute(RouteSP) { return false; }
    void initialize() {}
    void resetAllRoutesCheckStatus() {}
};

} // namespace qorvanta::ecs
