/*
 * Locks the logger once, on construction, which keeps it alive until the destructor delivers the
 * gathered text in a single call.
 */
#include "platform/framework/LogLine.h"

namespace qorvanta::logger {

LogLine::LogLine(const std::weak_ptr<ILogger> &logger, LogSeverity severity)
    : m_target(logger.lock()), m_severity(severity)
{}

LogLine::~LogLine()
{
    // When the logger was already gone at construction, the text is formatted but dropped.
    if (m_target)
        m_target->log(m_severity, m_stream.str());
}

LogLine &LogLine::at(const char *tag, const char *file, int line, const char *function)
{
    m_stream << '[' << tag << "] " << file << ':' << line << ' ' << function << "() ";
    return *this;
}

LogLine &LogLine::operator<<(const QString &text)
{
    m_stream << text.toStdString();
    return *this;
}

} // namespace qorvanta::logger
