#pragma once

#include <QGeoCoordinate>

#include <vector>

namespace host::demo {

/// Something that moves on the water or above it: along waypoints, or on the course it was given.
class SimulatedVessel
{
public:
    enum class AtEnd { Stop, StartAgain };

    /// Puts it on the first waypoint, heading for the second.
    void follow(std::vector<QGeoCoordinate> waypoints, double speedKn, double turnRadiusNm, AtEnd atEnd);
    /// Leaves the waypoints and takes this course and speed at once.
    void steer(double course, double speedKn);
    void moveTo(const QGeoCoordinate &position) { m_position = position; }
    void step(double seconds);

    QGeoCoordinate position() const { return m_position; }
    double course() const { return m_course; }
    double speedKn() const { return m_speedKn; }
    /// Degrees a minute.
    double rateOfTurn() const { return m_rateOfTurn; }

private:
    void steerAlongWaypoints(double seconds);

    QGeoCoordinate m_position;
    double m_course = 0;
    double m_speedKn = 0;
    double m_rateOfTurn = 0;
    std::vector<QGeoCoordinate> m_waypoints;
    std::size_t m_next = 0;
    double m_turnRadiusNm = 0;
    AtEnd m_atEnd = AtEnd::Stop;
};

} // namespace host::demo
