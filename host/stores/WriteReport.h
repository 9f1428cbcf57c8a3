#pragma once

#include "host/stores/Sqlite.h"
#include "platform/framework/Events.h"
#include "platform/framework/StoreWrites.h"

#include <any>
#include <memory>
#include <mutex>

namespace host {

/// Tells the operator once that a store cannot write, and once more when it can again, and logs both. Any thread.
class WriteReport : public std::enable_shared_from_this<WriteReport>
{
public:
    using Poster = std::function<void(Events, std::any)>;

    WriteReport(DataStore store, Poster post);

    /// The outcome of one write: an empty text when it succeeded.
    void report(const QString &error);
    /// For a database, which then reports by itself.
    Sqlite::WriteObserver observer();
    /// Posts a failure again, for listeners that came after it.
    void repost() const;

private:
    const DataStore m_store;
    const Poster m_post;
    mutable std::mutex m_mutex;
    QString m_error;
};

} // namespace host
