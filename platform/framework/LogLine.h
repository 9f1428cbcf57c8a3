#pragma once

#include "platform/framework/ILogger.h"

#include <QString>

#include <memory>
#include <sstream>

namespace qorvanta::logger {

/// Collects one line and hands it to the logger when the statement ends. Usable on any thread.
class LogLine
{
public:
    LogLine(const std::weak_ptr<ILogger> &logger, LogSeverity severity);
    LogLine(const LogLine &) = delete;
    LogLine &operator=(const LogLine &) = delete;
    ~LogLine();

    /// Starts the line with "[tag] file:line function() ".
    LogLine &at(const char *tag, const char *file, int line, const char *function);

    LogLine &operator<<(const QString &text);

    template <class T>
        requires requires(std::ostream &stream, const T &value) { stream << value; }
    LogLine &operator<<(const T &value)
    {
        m_stream << value;
        return *this;
    }

private:
    std::shared_ptr<ILogger> m_target;
    LogSeverity m_severity;
    std::ostringstream m_stream;
};

} // namespace qorvanta::logger
