/*
 * Passes a write's outcome on only when it differs from the last one held, so a store that keeps
 * failing for the same reason is logged and posted once.
 */
#include "host/stores/WriteReport.h"

#include "host/framework/Logger.h"

namespace host {
namespace {

/// For the log, in the order of DataStore.
constexpr const char *kStoreNames[] = {"the settings", "the routes", "the markers", "the chart catalogue",
                                       "the logbook"};

} // namespace

WriteReport::WriteReport(DataStore store, Poster post) : m_store(store), m_post(std::move(post)) {}

void WriteReport::report(const QString &error)
{
    const std::lock_guard lock(m_mutex);
    // `m_error` starts empty, so a first success stays silent, while a new reason for a lasting
    // failure is told again.
    if (error == m_error)
        return;
    if (error.isEmpty())
        HOST_LOG(Info) << kStoreNames[int(m_store)] << " can be written again";
    else
        HOST_LOG(Error) << kStoreNames[int(m_store)] << " cannot be written: " << error;
    m_error = error;
    m_post(Events::StoreWrites, StoreWrites{m_store, error.toStdString()});
}

Sqlite::WriteObserver WriteReport::observer()
{
    // The lambda shares ownership of the report, which must already be held by a shared_ptr.
    return [self = shared_from_this()](const QString &error) { self->report(error); };
}

void WriteReport::repost() const
{
    const std::lock_guard lock(m_mutex);
    if (!m_error.isEmpty())
        m_post(Events::StoreWrites, StoreWrites{m_store, m_error.toStdString()});
}

} // namespace host
