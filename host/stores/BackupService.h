#pragma once

#include "host/framework/Service.h"
#include "platform/backup/IDataSnapshot.h"

namespace host {

class ChartEngine;

/// The host's share of backup and restore. It is the first service, because it swaps a staged backup in when it is
/// created, before any store is open.
class BackupService : public Service, public IDataSnapshot
{
public:
    explicit BackupService(Context &context);

    void start() override;
    bool takeSnapshot(const QString &folder) override;

private:
    std::weak_ptr<ChartEngine> m_engine;
};

} // namespace host
