/*
 * Each job runs on a pool thread or a detached one, and its result returns as a queued event to
 * the thread of m_receiver. No thread is ever joined: stop waits for the count of working jobs in
 * the shared State, while a Ticket separately counts results not yet delivered. SerialJobs builds
 * on this with a queue that at most one drain empties at a time.
 */
#include "platform/support/BackgroundJobs.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <sys/prctl.h>
#include <thread>

namespace support {
namespace {

// Loops add 0 here, so anyBusy ignores them.
std::atomic<int> unfinishedInProcess = 0;

/// Counts a job for as long as anything refers to it, however it ends.
class Ticket
{
public:
    Ticket(std::shared_ptr<std::atomic<int>> ownCount, bool finite) : m_ownCount(std::move(ownCount)), m_finite(finite)
    {
        ++*m_ownCount;
        unfinishedInProcess += m_finite;
    }

    ~Ticket()
    {
        release();
        unfinishedInProcess -= m_finite;
    }

    // Gives up only the owner's count and does so once; the destructor's second call finds a null
    // pointer. The count for the process lasts until the ticket dies.
    void release()
    {
        if (const auto count = std::exchange(m_ownCount, nullptr))
            --*count;
    }

private:
    std::shared_ptr<std::atomic<int>> m_ownCount;
    bool m_finite;
};

} // namespace

// Shared with the jobs, because a job still has to unlock the mutex after its last decrement may
// have let the owner be destroyed.
struct BackgroundJobs::State {
    std::mutex mutex;
    std::condition_variable workEnded;
    int working = 0;
    std::stop_source stopSource;
    std::shared_ptr<std::atomic<int>> undelivered = std::make_shared<std::atomic<int>>(0);
};

void JobGroup::close()
{
    std::vector<BackgroundJobs *> members;
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        // A copy, so that the waiting below happens without the lock, which a running job may need
        // to start another one.
        members = m_members;
    }
    // All are told first, so that they wind down side by side.
    for (BackgroundJobs *member : members)
        member->cancel();
    for (BackgroundJobs *member : members)
        member->stop();
}

void JobGroup::open()
{
    const std::lock_guard lock(m_mutex);
    m_closed = false;
}

BackgroundJobs::BackgroundJobs(JobGroup *group) : m_group(group), m_state(std::make_shared<State>())
{
    if (!m_group)
        return;
    const std::lock_guard lock(m_group->m_mutex);
    m_group->m_members.push_back(this);
}

BackgroundJobs::~BackgroundJobs()
{
    // Comes before leaving the group and before m_receiver is destroyed, as running jobs still use
    // this object through report.
    stop();
    if (!m_group)
        return;
    const std::lock_guard lock(m_group->m_mutex);
    std::erase(m_group->m_members, this);
}

void BackgroundJobs::report(std::function<void()> action)
{
    QMetaObject::invokeMethod(&m_receiver, std::move(action), Qt::QueuedConnection);
}

bool BackgroundJobs::busy() const
{
    const std::lock_guard lock(m_state->mutex);
    return *m_state->undelivered > 0;
}

void BackgroundJobs::cancel()
{
    std::stop_source cancelled;
    {
        const std::lock_guard lock(m_state->mutex);
        // Jobs already started keep the old stop token and the old count. With one job running,
        // busy turns false at once, and that job's ticket later lowers a count nobody reads.
        std::swap(cancelled, m_state->stopSource);
        m_state->undelivered = std::make_shared<std::atomic<int>>(0);
    }
    // Outside the lock, since stop callbacks run within this call.
    cancelled.request_stop();
}

void BackgroundJobs::stop()
{
    cancel();
    std::unique_lock lock(m_state->mutex);
    m_state->workEnded.wait(lock, [this] { return m_state->working == 0; });
}

bool BackgroundJobs::anyBusy()
{
    return unfinishedInProcess > 0;
}

bool BackgroundJobs::start(const char *threadName, Task task, Lifetime lifetime)
{
    // Held until the job is counted: close either sees it among the working jobs or has already
    // made this call return false.
    std::unique_lock<std::recursive_mutex> groupLock;
    if (m_group) {
        groupLock = std::unique_lock(m_group->m_mutex);
        if (m_group->m_closed)
            return false;
    }

    std::unique_lock lock(m_state->mutex);
    ++m_state->working;
    auto job = [this, state = m_state, stop = m_state->stopSource.get_token(), task = std::move(task),
                ticket = std::make_shared<Ticket>(m_state->undelivered, lifetime == Lifetime::Finite)]() mutable {
        Delivery delivery = task(stop);
        task = nullptr; // its captures go before the owner stops waiting
        if (delivery) {
            report([stop, delivery = std::exchange(delivery, nullptr), ticket] {
                // Released before the call, so busy is already false inside `done` if no other job
                // is pending.
                ticket->release();
                // Checked again on the receiving thread, as a cancel may come while the event is
                // queued.
                if (!stop.stop_requested())
                    delivery();
            });
        }
        ticket.reset();
        const std::lock_guard lock(state->mutex);
        --state->working;
        state->workEnded.notify_all();
    };
    lock.unlock();

    if (threadName) {
        // Linux keeps at most 15 characters of the name.
        std::thread([name = std::string(threadName), job = std::move(job)]() mutable {
            ::prctl(PR_SET_NAME, name.c_str());
            job();
        }).detach();
    } else {
        QThreadPool::globalInstance()->start(QRunnable::create(std::move(job)));
    }
    return true;
}

void SerialJobs::enqueue(Piece piece, const QString &key)
{
    std::unique_lock lock(m_mutex);
    // One that waits is not running yet, and the queue is being drained already.
    if (const auto waiting = key.isEmpty() ? m_pieces.end() : std::ranges::find(m_pieces, key, &Waiting::key);
        waiting != m_pieces.end()) {
        // The new work takes over the old one's position in the queue, ahead of pieces handed in
        // between.
        waiting->piece = std::move(piece);
        return;
    }
    m_pieces.push_back({key, std::move(piece)});
    if (std::exchange(m_draining, true))
        return;
    lock.unlock();
    // Unlocked by now, because drain takes the same mutex.
    if (!m_jobs.run([this] { drain(); }))
        drain();
}

void SerialJobs::drain()
{
    for (;;) {
        std::unique_lock lock(m_mutex);
        if (m_pieces.empty()) {
            // Cleared under the same lock as the check for emptiness; otherwise a piece added in
            // between would find m_draining set and never run.
            m_draining = false;
            m_idle.notify_all();
            return;
        }
        Piece piece = std::move(m_pieces.front().piece);
        m_pieces.pop_front();
        lock.unlock();
        // Runs without the lock, so other threads can go on handing in pieces.
        if (std::function<void()> delivery = piece())
            m_jobs.report(std::move(delivery));
    }
}

void SerialJobs::finish()
{
    std::unique_lock lock(m_mutex);
    // A piece must not call this, as m_draining stays true while it runs.
    m_idle.wait(lock, [this] { return !m_draining; });
}

bool SerialJobs::busy() const
{
    const std::lock_guard lock(m_mutex);
    return m_draining;
}

} // namespace support
