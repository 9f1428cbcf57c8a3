#include "workstation/LoggerModel.h"

#include "core/Log.h"

#include <mutex>

namespace qorvanta::ecs::gui {

using logger::LOG;
using logger::LogSeverity;

/// Carries lines from any thread to the model. A thread that is logging may hold it after the model has gone.
class LoggerModel::Sink : public logger::ILogger
{
public:
    explicit Sink(LoggerModel *model) : m_model(model) {}

    void detach()
    {
        const std::lock_guard lock(m_mutex);
        m_model = nullptr;
    }

    void log(LogSeverity severity, const std::string &text) override
    {
        const std::lock_guard lock(m_mutex);
        if (m_model) {
            QMetaObject::invokeMethod(m_model, "lineLogged", Qt::QueuedConnection,
                                      Q_ARG(int, static_cast<int>(severity)),
                                      Q_ARG(QString, QString::fromStdString(text)));
        }
    }

    // The host's logger does the filtering, and the chain ends here.
    void setLogSeverity(LogSeverity) override {}
    void setChild(std::weak_ptr<ILogger>) override {}

private:
    std::mutex m_mutex;
    LoggerModel *m_model;
};

LoggerModel::~LoggerModel()
{
    stopWatchingSystemlog();
}

void LoggerModel::setLoggerSeverity(int severity)
{
    if (const auto host = LOG::m_logger.lock())
        host->setLogSeverity(qBound(LogSeverity::Trace, static_cast<LogSeverity>(severity), LogSeverity::Fatal));
}

void LoggerModel::watchSystemlog()
{
    const auto host = LOG::m_logger.lock();
    if (!host || m_sink)
        return;
    m_sink = std::make_shared<Sink>(this);
    host->setChild(m_sink);
}

void LoggerModel::stopWatchingSystemlog()
{
    if (!m_sink)
        return;
    if (const auto host = LOG::m_logger.lock())
        host->setChild({});
    std::exchange(m_sink, nullptr)->detach();
}

} // namespace qorvanta::ecs::gui
