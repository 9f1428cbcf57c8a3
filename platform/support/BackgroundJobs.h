#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <type_traits>
#include <vector>

namespace support {

class BackgroundJobs;

/// Jobs that must end together, such as all those of a module that is being released. GUI thread.
class JobGroup
{
public:
    /// Stops every job, waits for it and refuses new ones until `open`.
    void close();
    void open();

private:
    friend class BackgroundJobs;

    std::recursive_mutex m_mutex;
    std::vector<BackgroundJobs *> m_members;
    bool m_closed = false;
};

/// The background work of one object. Make it that object's last member: its destructor stops the work and waits
/// for it, while the other members still exist.
///
/// `work` captures its inputs by value and may take a std::stop_token. `done` gets what `work` returned, on the
/// thread that created this object, and is dropped when the job was cancelled. Work must never wait for that thread.
class BackgroundJobs
{
public:
    explicit BackgroundJobs(JobGroup *group = nullptr);
    BackgroundJobs(const BackgroundJobs &) = delete;
    BackgroundJobs &operator=(const BackgroundJobs &) = delete;
    ~BackgroundJobs();

    /// Runs on the global thread pool. False when the group is closed.
    template <class Work, class Done = std::nullptr_t>
    bool run(Work work, Done done = nullptr)
    {
        return start(nullptr, package(std::move(work), std::move(done)), Lifetime::Finite);
    }

    /// Runs on a thread of its own with that name.
    template <class Work, class Done = std::nullptr_t>
    bool runNamed(const char *threadName, Work work, Done done = nullptr)
    {
        return start(threadName, package(std::move(work), std::move(done)), Lifetime::Finite);
    }

    /// Runs a loop on a named thread until it is asked to stop; it pauses with Clock::sleepFor.
    bool runLoop(const char *threadName, std::function<void(std::stop_token)> loop)
    {
        return start(threadName, package(std::move(loop), nullptr), Lifetime::UntilStopped);
    }

    /// Hands an intermediate result from a job to the owner's thread. Dropped when this object is destroyed first.
    void report(std::function<void()> action);

    /// True from the start of a job until its `done` is called.
    bool busy() const;
    /// Asks the running jobs to stop and drops their results, without waiting. New jobs can be started.
    void cancel();
    /// Cancels, and waits until the work has ended.
    void stop();

    /// True while any job in the process, loops apart, is running or has a result to deliver.
    static bool anyBusy();

private:
    enum class Lifetime { Finite, UntilStopped };
    using Delivery = std::function<void()>;
    using Task = std::function<Delivery(const std::stop_token &)>;
    struct State;

    template <class Work, class Done>
    static Task package(Work work, Done done)
    {
        // Shared pointers let move-only captures and results pass through std::function.
        return [work = std::make_shared<Work>(std::move(work)),
                done = std::make_shared<Done>(std::move(done))](const std::stop_token &stop) -> Delivery {
            const auto call = [&] {
                if constexpr (std::is_invocable_v<Work &, std::stop_token>)
                    return (*work)(stop);
                else
                    return (*work)();
            };
            using Result = decltype(call());
            if constexpr (std::is_null_pointer_v<Done>) {
                call();
                return {};
            } else if constexpr (std::is_void_v<Result>) {
                call();
                return [done] { (*done)(); };
            } else {
                return [done, result = std::make_shared<Result>(call())] { (*done)(std::move(*result)); };
            }
        };
    }

    bool start(const char *threadName, Task task, Lifetime lifetime);

    JobGroup *m_group;
    std::shared_ptr<State> m_state;
    QObject m_receiver;
};

/// Work that runs one piece at a time, in the order in which it was handed in, such as the writes to one store: a later
/// write never overtakes an earlier one. A piece may take long, as a write that waits for the disk does, but nobody
/// waits for it but `finish`. Make it its owner's last member: its destructor waits until every piece has run.
///
/// `work` captures its inputs by value; `done` gets what it returned on the thread that created this object, in order,
/// and is dropped when this object is destroyed first. Pieces are never cancelled. Where no job can be started, as
/// once the group is closed, a piece runs at once on the calling thread, so that none is lost.
class SerialJobs
{
public:
    explicit SerialJobs(JobGroup *group = nullptr) : m_jobs(group) {}

    template <class Work, class Done = std::nullptr_t>
    void post(Work work, Done done = nullptr)
    {
        if constexpr (std::is_null_pointer_v<Done>) {
            enqueue([work = std::move(work)]() mutable -> std::function<void()> {
                work();
                return {};
            });
        } else {
            enqueue([work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
                if constexpr (std::is_void_v<decltype(work())>) {
                    work();
                    return [done = std::move(done)]() mutable { done(); };
                } else {
                    return [done = std::move(done), result = work()]() mutable { done(std::move(result)); };
                }
            });
        }
    }

    /// The same for work of which only the newest needs to run, such as a write of one file's whole content: it takes
    /// the place of a piece of the same key that still waits, so that what waits stays bounded however often, and at
    /// whatever rate, it is handed in.
    template <class Work>
    void postNewest(const QString &key, Work work)
    {
        enqueue(
            [work = std::move(work)]() mutable -> std::function<void()> {
                work();
                return {};
            },
            key);
    }

    /// Waits until every piece handed in so far has run. Their `done` still come later, as events.
    void finish();
    /// True while a piece waits or runs.
    bool busy() const;

private:
    using Piece = std::function<std::function<void()>()>;
    struct Waiting {
        /// Empty for a piece that nothing replaces.
        QString key;
        Piece piece;
    };
    void enqueue(Piece piece, const QString &key = {});
    void drain();

    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<Waiting> m_pieces;
    bool m_draining = false;
    BackgroundJobs m_jobs;
};

} // namespace support
