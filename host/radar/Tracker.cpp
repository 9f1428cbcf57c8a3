/*
 * Follows acquired targets from sweep to sweep. Each update() drops the tracks already lost, moves
 * the others along their velocity, looks for the nearest spot within a gate and corrects the track
 * by it, or counts a miss. Positions are geographic; offsets and velocities are in metres and
 * metres per second, x to the east and y to the north.
 */
#include "host/radar/Tracker.h"

#include "host/engine/geo/Geodesy.h"

#include <QtMath>

#include <algorithm>

namespace host::radar {
namespace {

constexpr int kHitsToTrack = 8;
constexpr int kMissesToLose = 8;
/// The filter averages over at most so many sweeps, so that it still follows a turn.
constexpr int kMemorySweeps = 24;
constexpr double kSmallestGateM = 60;
constexpr double kGateSamples = 5;
constexpr int kHighestNumber = 99;

QPointF offsetM(const QGeoCoordinate &from, const QGeoCoordinate &to)
{
    const double bearing = qDegreesToRadians(from.azimuthTo(to));
    return from.distanceTo(to) * QPointF(std::sin(bearing), std::cos(bearing));
}

double bearingOf(QPointF vector)
{
    // x comes before y in atan2 because a bearing counts clockwise from north.
    return geodesy::normalizedBearing(qRadiansToDegrees(std::atan2(vector.x(), vector.y())));
}

QGeoCoordinate moved(const QGeoCoordinate &from, QPointF metres)
{
    return from.atDistanceAndAzimuth(std::hypot(metres.x(), metres.y()), bearingOf(metres));
}

/// An alpha-beta filter whose gains are those of a straight line fitted to the echoes so far.
void correct(Track &track, const QGeoCoordinate &echo, double elapsedS)
{
    // The first echo (n = 1) gives a gain of 1, so the track jumps onto it. From n = 24 on, the
    // gains stay at 94 / 600 for the position and 6 / 600 for the velocity.
    const double n = std::min(++track.hits, kMemorySweeps);
    const QPointF error = offsetM(track.position, echo);
    track.position = moved(track.position, error * 2 * (2 * n - 1) / (n * (n + 1)));
    // The first echo only corrects the place that was picked, so it says nothing about motion.
    if (track.hits > 1 && elapsedS > 0)
        track.velocity += error * 6 / (n * (n + 1)) / elapsedS;
    track.misses = 0;
}

} // namespace

TrackingStatus Track::status() const
{
    // Tested first, so a track with enough hits can still be lost. Since correct() clears the
    // misses, they must come in a row.
    if (misses >= kMissesToLose)
        return TrackingStatus::Lost;
    return hits < kHitsToTrack ? TrackingStatus::Query : TrackingStatus::Tracking;
}

double Track::courseDeg() const
{
    return bearingOf(velocity);
}

double Track::speedKn() const
{
    return std::hypot(velocity.x(), velocity.y()) * 3600 / geodesy::kMetresPerNm;
}

bool Tracker::acquire(const QGeoCoordinate &position, double radiusM, int limit)
{
    if (!position.isValid() || int(m_tracks.size()) >= std::min(limit, kHighestNumber))
        return false;
    // Counts from 99 on to 1. The search for a free number ends because the check above leaves
    // fewer than 99 tracks.
    const auto takeNumber = [this] { return std::exchange(m_nextNumber, m_nextNumber % kHighestNumber + 1); };
    int number = takeNumber();
    while (std::ranges::find(m_tracks, number, &Track::number) != m_tracks.end())
        number = takeNumber();
    m_tracks.push_back({.number = number, .position = position, .velocity = {}, .gateM = radiusM});
    return true;
}

std::optional<int> Tracker::cancel(const QGeoCoordinate &position, double radiusM)
{
    const auto distance = [&](const Track &track) { return position.distanceTo(track.position); };
    const auto nearest = std::ranges::min_element(m_tracks, {}, distance);
    if (nearest == m_tracks.end() || distance(*nearest) > radiusM)
        return {};
    const int number = nearest->number;
    m_tracks.erase(nearest);
    return number;
}

void Tracker::update(const std::vector<QGeoCoordinate> &spots, double resolutionM, qint64 timeMs)
{
    // Done before the new misses are counted, so a track that becomes lost stays readable with
    // that status until the next update.
    std::erase_if(m_tracks, [](const Track &track) { return track.status() == TrackingStatus::Lost; });
    const double gateM = std::max(kSmallestGateM, kGateSamples * resolutionM);
    for (Track &track : m_tracks) {
        // A new track has no velocity, so the time elapsed before its first update does not move
        // it.
        const double elapsedS = (timeMs - std::exchange(track.timeMs, timeMs)) / 1000.0;
        track.position = moved(track.position, track.velocity * elapsedS);
        const auto distance = [&](const QGeoCoordinate &spot) { return track.position.distanceTo(spot); };
        const auto nearest = std::ranges::min_element(spots, {}, distance);
        // Until its first echo a track keeps the radius it was acquired with, if that is wider
        // than the gate. With no spots at all, each track counts a miss and stays at its predicted
        // position.
        if (nearest == spots.end() || distance(*nearest) > std::max(track.gateM, gateM)) {
            ++track.misses;
            continue;
        }
        correct(track, *nearest, elapsedS);
        track.gateM = gateM;
    }
}

} // namespace host::radar
