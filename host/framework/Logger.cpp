#include "host/framework/Logger.h"

#include <QDateTime>

#include <cstdio>

namespace host {
namespace {

void writeToStandardError(Logger::LogSeverity severity, const std::string &text)
{
    static constexpr const char *kNames[] = {"trace", "debug", "info", "warning", "error", "fatal"};
    const int level = static_cast<int>(severity);
    std::fprintf(stderr, "%s %d %-7s %s\n", qPrintable(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)), level,
                 kNames[level], text.c_str());
}

} // namespace

std::weak_ptr<qorvanta::logger::ILogger> Logger::current;

Logger::Logger(LogSeverity lowest, Sink sink) : m_lowest(lowest), m_sink(sink ? std::move(sink) : writeToStandardError)
{}

void Logger::log(LogSeverity severity, const std::string &text)
{
    if (severity < m_lowest)
        return;
    std::unique_lock lock(m_mutex);
    m_sink(severity, text);
    const auto child = m_child.lock();
    lock.unlock();
    if (child)
        child->log(severity, text);
}

void Logger::setChild(std::weak_ptr<ILogger> child)
{
    const std::lock_guard lock(m_mutex);
    m_child = std::move(child);
}

} // namespace host
