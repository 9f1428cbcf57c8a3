#pragma once

#include "host/sensors/ports/Port.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

namespace host {

/// Works out when each line of a recording is due: from its time stamps, else from the times of its fixes, else at
/// about the rate of a serial line.
class ReplayPace
{
public:
    /// How long after the line before it this one is due.
    std::int64_t delayMs(std::string_view line);

private:
    std::optional<std::int64_t> m_latestMs;
    bool m_hasTimeStamps = false;
    int m_linesSinceTime = 0;
};

/// Plays a recording once, at the pace at which it was made.
class ReplayPort : public Port
{
public:
    explicit ReplayPort(const QString &path);

    void resume() override;

private:
    void ensureOpen() override;
    void playDueLines();
    std::string readLine();

    QFile m_file;
    ReplayPace m_pace;
    std::string m_nextLine;
    std::int64_t m_nextLineDueMs = 0;
    bool m_isHeldBack = false;
    QElapsedTimer m_sinceStart;
    QTimer m_timer;
};

} // namespace host
