// SKELETON
#pragma once

#include "platform/framework/BridgeEvent.h"
#include <QObject>

namespace qorvanta::ecs {

class MasterSlaveHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isMaster READ isMaster NOTIFY isMasterChanged)

public:
    explicit MasterSlaveHandler(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void handleBridgeEvent(const BridgeEvent &) {}
    bool isMaster() const { return true; }

signals:
    void isMasterChanged(bool isMaster);
};

} // namespace qorvanta::ecs
