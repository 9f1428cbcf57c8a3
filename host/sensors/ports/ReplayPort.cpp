#include "host/sensors/ports/ReplayPort.h"

#include "host/sensors/Sentence.h"

#include <QFileInfo>

#include <algorithm>

namespace host {

namespace {

constexpr std::int64_t kUntimedLineMs = 20;
constexpr int kMostLinesBetweenTimes = 500;
/// A longer pause in the recording is cut short.
constexpr std::int64_t kLongestPauseMs = 5000;
/// Lines a little out of order are usual; a longer step back is midnight or another recording.
constexpr std::int64_t kLongestDisorderMs = 60'000;

std::optional<std::int64_t> timeOfFixMs(const Sentence &sentence)
{
    const std::string_view formatter = sentence.formatter();
    if (formatter == "GLL")
        return sentence.timeOfDayMs(5);
    if (formatter == "RMC" || formatter == "GGA" || formatter == "GNS" || formatter == "ZDA")
        return sentence.timeOfDayMs(1);
    return std::nullopt;
}

} // namespace

std::int64_t ReplayPace::delayMs(std::string_view line)
{
    const auto sentence = Sentence::parse(line);
    if (!sentence)
        return 0;

    std::optional<std::int64_t> timeMs = sentence->timeStampMs();
    m_hasTimeStamps |= timeMs.has_value();
    if (!m_hasTimeStamps && sentence->checksum() != Sentence::Checksum::Bad)
        timeMs = timeOfFixMs(*sentence);

    const bool isFirstTime = timeMs && !m_latestMs;
    const std::int64_t stepMs = timeMs && m_latestMs ? *timeMs - *m_latestMs : 0;
    if (isFirstTime || stepMs > 0 || stepMs < -kLongestDisorderMs) {
        m_latestMs = timeMs;
        m_linesSinceTime = 0;
        return std::clamp<std::int64_t>(stepMs, 0, kLongestPauseMs);
    }
    return m_latestMs && ++m_linesSinceTime <= kMostLinesBetweenTimes ? 0 : kUntimedLineMs;
}

ReplayPort::ReplayPort(const QString &path) : m_file(path)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReplayPort::playDueLines);
}

void ReplayPort::ensureOpen()
{
    if (m_file.isOpen())
        return;
    // Reading a pipe or a device could block the thread that all ports share.
    if (!QFileInfo(m_file).isFile()) {
        setStatus("No such file");
    } else if (!m_file.open(QIODevice::ReadOnly)) {
        setStatus(m_file.errorString());
    } else {
        setStatus({});
        m_sinceStart.start();
        m_timer.start(0);
    }
}

void ReplayPort::playDueLines()
{
    bool hasRoom = true;
    for (int played = 0; hasRoom && played < kMostLinesBetweenTimes && m_nextLineDueMs <= m_sinceStart.elapsed();
         ++played) {
        hasRoom = listener().onLine(std::exchange(m_nextLine, {}), {});
        if (m_file.atEnd() || m_file.error() != QFile::NoError) {
            setStatus(m_file.atEnd() ? "The recording has ended" : m_file.errorString());
            return;
        }
        m_nextLine = readLine();
        m_nextLineDueMs += m_pace.delayMs(m_nextLine);
    }
    // Held back, the recording falls behind its pace and catches up when there is room again.
    m_isHeldBack = !hasRoom;
    if (hasRoom)
        m_timer.start(int(std::max<std::int64_t>(0, m_nextLineDueMs - m_sinceStart.elapsed())));
}

void ReplayPort::resume()
{
    if (std::exchange(m_isHeldBack, false))
        m_timer.start(0);
}

/// The next line that is neither empty nor overlong; empty when the file has none left.
std::string ReplayPort::readLine()
{
    LineSplitter splitter;
    std::string line;
    for (bool hasMore = true; hasMore && line.empty();) {
        char c = 0;
        hasMore = m_file.getChar(&c);
        splitter.append(hasMore ? std::string_view(&c, 1) : "\n", [&](std::string_view complete) { line = complete; });
    }
    return line;
}

} // namespace host
