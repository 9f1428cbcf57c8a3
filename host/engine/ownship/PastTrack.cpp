/*
 * Thins the fixes to about one entry every five seconds, keeps them for a day and cuts them into
 * runs. m_latest holds the newest fix, entered or not, so that a run reaches the ship; a break
 * empties it, and the next fix begins a new run. While it is set, m_entries is not empty.
 */
#include "host/engine/ownship/PastTrack.h"

#include "host/engine/geo/Geodesy.h"

namespace host {

namespace {

constexpr qint64 kStepMs = 5'000;
constexpr qint64 kKeptMs = 24 * 3'600'000;
constexpr size_t kMostEntries = 2 * kKeptMs / kStepMs;
constexpr double kFastestMetresPerSecond = 50;
constexpr double kFixErrorM = 200;

bool canFollow(const PastTrack::Fix &earlier, const QGeoCoordinate &position, qint64 timeMs)
{
    // Ten seconds after the earlier fix the reach is 200 + 50 * 10 = 700 m.
    const double reachM = kFixErrorM + kFastestMetresPerSecond * (timeMs - earlier.timeMs) / 1000;
    return timeMs >= earlier.timeMs && geodesy::coordinate(earlier.lonLat).distanceTo(position) <= reachM;
}

} // namespace

void PastTrack::add(const QGeoCoordinate &position, qint64 timeMs)
{
    if (!position.isValid() || (m_latest && !canFollow(*m_latest, position, timeMs)))
        breakLine();
    if (!position.isValid())
        return;

    const Fix fix{timeMs, geodesy::lonLat(position)};
    if (!m_latest || timeMs - m_entries.back().fix.timeMs >= kStepMs)
        m_entries.push_back({fix, !m_latest});
    m_latest = fix;
    while (m_entries.size() > kMostEntries || m_entries.front().fix.timeMs < timeMs - kKeptMs)
        m_entries.pop_front();
}

void PastTrack::breakLine()
{
    // Enters the last fix if thinning had skipped it, so the old run keeps its true end.
    if (m_latest && m_latest->timeMs > m_entries.back().fix.timeMs)
        m_entries.push_back({*m_latest, false});
    m_latest.reset();
}

std::vector<PastTrack::Run> PastTrack::since(qint64 timeMs) const
{
    std::vector<Run> runs;
    for (const Entry &entry : m_entries) {
        if (entry.fix.timeMs < timeMs)
            continue;
        if (runs.empty() || entry.beginsRun)
            runs.emplace_back();
        runs.back().push_back(entry.fix);
    }
    if (m_latest && !runs.empty() && m_latest->timeMs >= runs.back().back().timeMs)
        runs.back().push_back(*m_latest);
    return runs;
}

} // namespace host
