// SKELETON
#pragma once

#include "platform/framework/BridgeEvent.h"
#include <QObject>

namespace qorvanta::ecs {

class MasterSlaveHandler : public QObject
{
    Q_OBJECT

public:
    explicit MasterSlaveHandler(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void handleBridgeEvent(const BridgeEvent &) {}
};

} // namespace qorvanta::ecs
