#pragma once

#include <QGeoCoordinate>

#include <vector>

/// The values of `SearchPatternParams::patternType`.
struct SearchPatternType {
    enum : int { Square = 0, Sector = 1, ParallelTrack = 2 };
};

struct SearchPatternParams {
    int patternType = SearchPatternType::Square;
    int leftSide = 0;                       ///< 0 turns to the right, 1 to the left
    QGeoCoordinate commencePoint;           ///< not used by the parallel track
    double legBearing = 361;                ///< of the first leg; the parallel track follows the area's longest side
    double searchSpeed = 9999;              ///< knots
    double searchRadius = 9999;             ///< nautical miles
    double trackSpacing = 9999;             ///< nautical miles
    bool flag = true;                       ///< the legs are rhumb lines
    std::vector<QGeoCoordinate> searchArea; ///< of the parallel track
};
