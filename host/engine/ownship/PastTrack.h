#pragma once

#include <QGeoCoordinate>
#include <QPointF>

#include <deque>
#include <optional>
#include <vector>

namespace host {

/// Where a ship has been during the last day. A plain value.
class PastTrack
{
public:
    struct Fix {
        qint64 timeMs;
        QPointF lonLat;
    };
    /// Fixes that may be joined by a line.
    using Run = std::vector<Fix>;

    /// An invalid position, or a jump that no vessel can make, breaks the line.
    void add(const QGeoCoordinate &position, qint64 timeMs);
    /// The track since a time, up to the latest position.
    std::vector<Run> since(qint64 timeMs) const;

private:
    struct Entry {
        Fix fix;
        bool beginsRun;
    };

    void breakLine();

    std::deque<Entry> m_entries;
    std::optional<Fix> m_latest; ///< of the run that is still growing
};

} // namespace host
