#pragma once

#include "platform/framework/LogLine.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace host {

/// Writes the log lines of host and module, from any thread.
class Logger : public qorvanta::logger::ILogger
{
public:
    using LogSeverity = qorvanta::logger::LogSeverity;
    using Sink = std::function<void(LogSeverity, const std::string &)>;

    /// Without a sink the lines go to standard error.
    explicit Logger(LogSeverity lowest, Sink sink = {});

    void log(LogSeverity severity, const std::string &text) override;
    void setLogSeverity(LogSeverity severity) override { m_lowest = severity; }
    void setChild(std::weak_ptr<ILogger> child) override;

    /// The logger that the host's own lines go to. Set once, before any thread starts.
    static std::weak_ptr<ILogger> current;

private:
    std::atomic<LogSeverity> m_lowest;
    std::mutex m_mutex;
    Sink m_sink;
    std::weak_ptr<ILogger> m_child;
};

} // namespace host

/// As in: HOST_LOG(Error) << "cannot open " << path;
#define HOST_LOG(severity)                                                                                             \
    ::qorvanta::logger::LogLine(::host::Logger::current, ::qorvanta::logger::LogSeverity::severity)                    \
        .at("Host", __FILE__, __LINE__, __func__)
