#pragma once

#include "host/framework/Service.h"
#include "host/stores/WriteReport.h"
#include "host/stores/logbook/LogbookRecorder.h"
#include "platform/logbook/ILogbookPlugin.h"

namespace host {

/// Offers the logbook to the module, and feeds its recorder from the sensors and the alerts.
class LogbookService : public Service, public ILogbookPlugin
{
public:
    explicit LogbookService(Context &context);

    void start() override;
    void stop() override;
    void onScenesReady() override { m_writes->repost(); }
    std::weak_ptr<ILogBook> getLogBook() override { return m_store; }

private:
    const std::shared_ptr<WriteReport> m_writes;
    const std::shared_ptr<LogbookStore> m_store;
    LogbookRecorder m_recorder;
};

} // namespace host
