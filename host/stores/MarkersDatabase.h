/*
 * Offers stored markers to other code through a weak pointer, with calls that report success as a
 * bool and an observer that passes on how writes fare.
 */
#pragma once

#include "host/framework/Service.h"
#include "host/stores/WriteReport.h"
#include "platform/markers/IMarkersDatabase.h"

#include <mutex>

namespace host {

/// The user markers in an SQLite file. Any thread.
class MarkersDatabase : public Service,
                        public IMarkers,
                        public IMarkersDatabase,
                        public std::enable_shared_from_this<MarkersDatabase>
{
public:
    explicit MarkersDatabase(Context &context);

    void onScenesReady() override { m_writes->repost(); }
    // Empty unless a shared_ptr owns this object, so it cannot be used from the constructor.
    std::weak_ptr<IMarkersDatabase> getMarkersDatabase() override { return weak_from_this(); }

    bool getAllMarkers(std::vector<Marker> &markers) override;
    bool insertMarker(const Marker &marker) override;
    bool removeMarker(int index) override;
    bool updateMarker(const Marker &marker) override;

private:
    bool changeOne(const char *sql, const QVariantList &values);

    // Declared before the database, so it is created first and destroyed after it.
    const std::shared_ptr<WriteReport> m_writes;
    std::mutex m_mutex;
    Sqlite m_database;
};

} // namespace host
