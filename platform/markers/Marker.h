#pragma once

#include <QGeoCoordinate>

/// One of the operator's numbered points. The distance and the bearings are derived from the own ship's position.
struct Marker {
    int index = 0; ///< the number shown to the operator, and the key in the database
    QGeoCoordinate position;
    double distance = 0;       ///< nautical miles
    double bearing = 0;        ///< degrees true, from the own ship
    double reverseBearing = 0; ///< degrees true, to the own ship

    bool operator==(const Marker &) const = default;
};
