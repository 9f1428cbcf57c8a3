#pragma once

#include "platform/framework/BridgeEvent.h"

#include <QObject>

namespace qorvanta::ecs {

/// This workstation's role on its bridge. It is the master until the bridge says otherwise, so that a lone
/// workstation is fully usable. GUI thread.
class MasterSlaveHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isMaster READ isMaster NOTIFY isMasterChanged)

public:
    explicit MasterSlaveHandler(QObject *parent = nullptr) : QObject(parent) {}

    /// Introduces this workstation to the bridge.
    void initialize();
    void handleBridgeEvent(const BridgeEvent &event);
    bool isMaster() const { return m_isMaster; }

    /// What the bridge calls this workstation: its serial number or, without one, its host name.
    static std::string workstationName();

signals:
    void isMasterChanged(bool isMaster);

private:
    bool m_isMaster = true;
};

} // namespace qorvanta::ecs
