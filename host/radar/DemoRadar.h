#pragma once

#include "host/engine/chart/ChartSnapshot.h"
#include "host/radar/RadarCatalogue.h"
#include "host/radar/Sweep.h"

namespace host::radar {

struct Vessel {
    QGeoCoordinate position;
    double headingDeg = 0;
    double lengthM = 0;
};

/// What there is to see at one moment.
struct Surroundings {
    QGeoCoordinate ownShip;
    double headingDeg = 0;
    ChartSnapshot charts;
    std::vector<Vessel> vessels;
    qint64 timeMs = 0;
};

/// The raw video that a radar with these settings would receive from the chart's land and marks, from the vessels and
/// from the weather of its demo scene. Blocks while it reads cells; any thread.
Sweep simulateSweep(const Surroundings &surroundings, const RadarValues &radar);

} // namespace host::radar
