#pragma once

#include "core/TableModel.h"

#include <NetworkManagerQt/Device>

namespace qorvanta::ecs::gui {

/// NetworkManager's devices with their names, types and states. GUI thread.
class NetworkDevicesModel : public TableModel<NetworkManager::Device::Ptr>
{
    Q_OBJECT

public:
    explicit NetworkDevicesModel(QObject *parent = nullptr);

    bool initialize();

private:
    void reload();
};

} // namespace qorvanta::ecs::gui
