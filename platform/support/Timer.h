#pragma once

#include <QBasicTimer>
#include <QObject>

#include <functional>

namespace support {

/// A QTimer that follows Clock, so that tests need not sleep through its interval. Used on its own thread only.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    /// Calls `action` once after the delay, unless `context` is destroyed first.
    static void singleShot(int delayMs, QObject *context, std::function<void()> action);

    void start();
    void start(int intervalMs);
    void stop();
    bool isActive() const { return m_timer.isActive(); }

    int interval() const { return m_intervalMs; }
    /// Restarts a running timer.
    void setInterval(int intervalMs);
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    /// Milliseconds until the next timeout; -1 when stopped.
    qint64 remainingTime() const;

    // For Clock::advance. They concern the timers of the calling thread.
    static Timer *firstDue(qint64 untilSteadyMs);
    static void rearmAll();
    void fire();

signals:
    void timeout();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void arm();

    QBasicTimer m_timer;
    int m_intervalMs = 0;
    qint64 m_dueMs = 0;
    bool m_singleShot = false;
};

} // namespace support
