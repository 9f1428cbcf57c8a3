/*
 * Keeps markers as rows of one SQLite table, keyed by marker number. Insert, update and remove
 * each run one statement through changeOne, which demands exactly one changed row; reading fills
 * the caller's list in number order. One mutex serialises them all.
 */
#include "host/stores/MarkersDatabase.h"

#include "host/framework/Logger.h"

namespace host {

namespace {

QVariantList valuesOf(const Marker &marker)
{
    // Insert and update share this order, so the number comes last in both statements, where the
    // update has its WHERE.
    return {marker.position.latitude(), marker.position.longitude(), marker.index};
}

} // namespace

MarkersDatabase::MarkersDatabase(Context &context)
    : Service(context),
      m_writes(std::make_shared<WriteReport>(DataStore::Markers,
                                             [this](Events id, std::any payload) { post(id, std::move(payload)); })),
      m_database(context.home().dataDir() + "/markers.db", [](Sqlite &database) {
          // Runs again at each attempt to open until it succeeds, and on files that already have
          // the table.
          return database.execute("CREATE TABLE IF NOT EXISTS markers (number INTEGER PRIMARY KEY,"
                                  " latitude REAL NOT NULL, longitude REAL NOT NULL)");
      })
{
    m_database.observeWrites(m_writes->observer());
    if (!m_database.isOpen())
        HOST_LOG(Error) << "The markers database cannot be opened: " << m_database.error();
}

bool MarkersDatabase::getAllMarkers(std::vector<Marker> &markers)
{
    const std::lock_guard lock(m_mutex);
    // When the query fails, the list is left empty or cut short, without old entries.
    markers.clear();
    return m_database.execute("SELECT number, latitude, longitude FROM markers ORDER BY number", {},
                              [&](const QVariantList &row) {
                                  markers.push_back({row[0].toInt(), {row[1].toDouble(), row[2].toDouble()}});
                              });
}

// A number already in the table breaks the primary key: the result is false and the stored marker
// stays.
bool MarkersDatabase::insertMarker(const Marker &marker)
{
    return marker.position.isValid() &&
           changeOne("INSERT INTO markers (latitude, longitude, number) VALUES (?, ?, ?)", valuesOf(marker));
}

bool MarkersDatabase::removeMarker(int index)
{
    return changeOne("DELETE FROM markers WHERE number = ?", {index});
}

bool MarkersDatabase::updateMarker(const Marker &marker)
{
    return marker.position.isValid() &&
           changeOne("UPDATE markers SET latitude = ?, longitude = ? WHERE number = ?", valuesOf(marker));
}

bool MarkersDatabase::changeOne(const char *sql, const QVariantList &values)
{
    // Held across both calls, so that the count belongs to this statement. Updating number 7 when
    // no such row exists succeeds in SQL but changes 0 rows, which gives false.
    const std::lock_guard lock(m_mutex);
    return m_database.execute(sql, values) && m_database.changedRows() == 1;
}

} // namespace host
