/*
 * Simulated AIS stations are placed by bearing and distance from one fixed own position and turned
 * into the NMEA sentences a receiver would deliver.
 */
#pragma once

#include "host/demo/voyage/AisStation.h"
#include "host/engine/geo/Geodesy.h"
#include "platform/nmea/AisBitWriter.h"
#include "platform/nmea/NmeaDataBase.h"
#include "platform/support/Clock.h"

#include <QStringList>

namespace test {

using host::demo::AisStation;

inline const QGeoCoordinate kOwnPosition(50, -5);

inline QGeoCoordinate offOwnShip(double bearing, double distanceNm)
{
    return host::geodesy::greatCirclePoint(kOwnPosition, bearing, distanceNm);
}

// Works on its own copy, so one station can be placed several times; the defaults leave it at
// rest.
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

/// A safety-related text as a receiver gives it: broadcast, or addressed to the MMSI `to`.
inline std::string safetyMessage(std::uint32_t mmsi, std::string_view text, std::uint32_t to = 0)
{
    seacommon::nmea::AisBitWriter bits;
    // The header takes 40 bits, or 72 with an addressee, and each character six more: "SART
    // ACTIVE" makes 106 bits, hence 18 payload characters and 2 fill bits.
    bits.number(to ? 12 : 14, 6).number(0, 2).number(mmsi, 30).number(0, 2);
    if (to)
        bits.number(to, 30).number(0, 2);
    bits.text(text, text.size());
    return seacommon::nmea::finishSentence("!AIVDM,1,1,,A," + bits.payload() + ',' + std::to_string(bits.fillBits()));
}

} // namespace test
