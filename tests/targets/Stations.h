#pragma once

#include "host/demo/voyage/AisStation.h"
#include "host/engine/geo/Geodesy.h"
#include "platform/support/Clock.h"

#include <QStringList>

namespace test {

using host::demo::AisStation;

inline const QGeoCoordinate kOwnPosition(50, -5);

inline QGeoCoordinate offOwnShip(double bearing, double distanceNm)
{
    return host::geodesy::greatCirclePoint(kOwnPosition, bearing, distanceNm);
}

inline AisStation placed(AisStation station, double bearing, double distanceNm, double course = 0, double speedKn = 0)
{
    station.vessel.moveTo(offOwnShip(bearing, distanceNm));
    station.vessel.steer(course, speedKn);
    return station;
}

inline std::vector<std::string> sentencesOf(const AisStation &station)
{
    std::vector<std::string> sentences = station.positionReport(support::Clock::nowUtc());
    for (const std::string &sentence : station.staticReport(support::Clock::nowUtc()))
        sentences.push_back(sentence);
    return sentences;
}

} // namespace test
