#include "host/framework/Logger.h"

#include "platform/support/FileNames.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>

namespace host {
namespace {

bool isPlainAscii(const std::string &text)
{
    return std::ranges::all_of(text, [](char character) { return character >= ' ' && character <= '~'; });
}

void writeToStandardError(Logger::LogSeverity severity, const std::string &text)
{
    static constexpr const char *kNames[] = {"trace", "debug", "info", "warning", "error", "fatal"};
    const int level = static_cast<int>(severity);
    // Lines echo names and paths from outside, which the terminal shows as the window does: a line break in them
    // cannot forge a line, nor a control character turn the text round or drive the terminal.
    const std::string shown =
        isPlainAscii(text) ? text
                           : support::shownNameOf(QString::fromUtf8(text.data(), int(text.size()))).toStdString();
    std::fprintf(stderr, "%s %d %-7s %s\n", qPrintable(QDateTime::currentDateTime().toString(Qt::ISODateWithMs)), level,
                 kNames[level], shown.c_str());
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
