#pragma once

#include "platform/engine/ITarget.h"

#include <QGeoCoordinate>
#include <QPointF>

#include <optional>
#include <vector>

namespace host::radar {

/// One echo that is being followed.
struct Track {
    int number = 0;
    QGeoCoordinate position;
    QPointF velocity; ///< metres a second, east and north
    double gateM = 0; ///< how far from the expected place its echo is looked for
    qint64 timeMs = 0;
    int hits = 0;
    int misses = 0; ///< in a row

    TrackingStatus status() const;
    double courseDeg() const;
    double speedKn() const;
};

/// Follows the echoes that the operator has pointed at from sweep to sweep. For one thread.
class Tracker
{
public:
    const std::vector<Track> &tracks() const { return m_tracks; }

    /// False when `limit` echoes are being followed already.
    bool acquire(const QGeoCoordinate &position, double radiusM, int limit);
    /// Gives the number of the nearest track within the radius, which is forgotten.
    std::optional<int> cancel(const QGeoCoordinate &position, double radiusM);
    void clear() { m_tracks.clear(); }

    /// Takes the echoes of a sweep that has that resolution. A lost track is listed once and then forgotten.
    void update(const std::vector<QGeoCoordinate> &spots, double resolutionM, qint64 timeMs);

private:
    std::vector<Track> m_tracks;
    int m_nextNumber = 1;
};

} // namespace host::radar
