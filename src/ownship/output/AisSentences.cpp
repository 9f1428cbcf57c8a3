/*
 * Collects the vessel's particulars from the settings, the own ship and the monitored route, and
 * serializes them into the two sentences that DataServer::sendDataToAis writes out. That caller
 * checks that the settings exist before it calls either function. Where the route or the own ship
 * is absent, the fields concerned keep the defaults of the sentence class.
 */
#include "ownship/output/AisSentences.h"

#include "core/App.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/nmea/NmeaSentences.h"
#include "routes/VoyageProcessor.h"
#include "settings/Settings.h"

#include <QDateTime>

#include <cmath>

namespace qorvanta::ecs {

using namespace seacommon::nmea::data;
using settings::VesselSettings;

namespace {

// With a barge, the deeper hull counts: 4.2 for the ship and 5.0 for the barge give 5.0.
double deepestDraught()
{
    const double own = settings::get(VesselSettings::VESSEL_DRAUGHT_CURRENT).toDouble();
    if (!settings::get(VesselSettings::BARGE_IS_EXIST).toBool())
        return own;
    return std::max(own, settings::get(VesselSettings::BARGE_DRAUGHT_CURRENT).toDouble());
}

// Destination and arrival are filled independently, so a route without a known arrival still
// reports where it ends.
void addVoyage(NmeaVSD &sentence)
{
    const auto *monitoring = app().GetVoyageProcessor();
    const auto route = monitoring ? monitoring->getVoyage() : nullptr;
    if (!route)
        return;
    if (!route->waypoints.empty())
        sentence.destination = QString::fromStdWString(route->waypoints.back().name).toStdString();

    const auto parameters = monitoring->lastVoyageParameters();
    QVariant etaS;
    // Zero seconds means no arrival time; it would otherwise go out as midnight on 1 January.
    if (!parameters || !parameters->getValue(VoyageAttribute::EtaSeconds, etaS) || etaS.toLongLong() == 0)
        return;
    const QDateTime eta = QDateTime::fromSecsSinceEpoch(etaS.toLongLong(), Qt::UTC);
    // The C locale keeps the digits plain ASCII whatever the operator's language: 14:05:09 UTC
    // becomes "140509.00".
    sentence.etaTime = QLocale::c().toString(eta, QStringLiteral("hhmmss")).toStdString() + ".00";
    sentence.etaDay = eta.date().day();
    sentence.etaMonth = eta.date().month();
}

// Rounds up, so that no part of the hull is cut off: 12.1 gives 13. NaN is caught first because
// converting it to int is undefined.
int wholeMetres(double distance)
{
    return std::isnan(distance) ? 0 : int(std::ceil(distance));
}

} // namespace

std::string aisVoyageSentence(const std::string &talker)
{
    NmeaVSD sentence;
    sentence.prefix = "$" + talker;
    sentence.shipType = settings::get(VesselSettings::SHIP_TYPE).toInt();
    sentence.draughtM = deepestDraught();
    sentence.personsOnBoard = settings::get(VesselSettings::PEOPLE_ON_BOARD).toInt();
    sentence.navigationalStatus = settings::get(VesselSettings::NAVIGATION_STATUS).toInt();
    addVoyage(sentence);
    return sentence.serialize();
}

std::string aisStaticSentence(const std::string &talker)
{
    NmeaSSD sentence;
    sentence.prefix = "$" + talker;
    sentence.callSign = settings::get(VesselSettings::CALL_SIGN).toString().toStdString();
    sentence.shipName = settings::get(VesselSettings::SHIP_NAME).toString().toStdString();
    if (const auto *ownShip = app().GetOwnShip()) {
        sentence.distanceA = wholeMetres(ownShip->ccrpA());
        sentence.distanceB = wholeMetres(ownShip->ccrpB());
        sentence.distanceC = wholeMetres(ownShip->ccrpC());
        sentence.distanceD = wholeMetres(ownShip->ccrpD());
    }
    sentence.dteFlag = '1';
    sentence.sourceIdentifier = talker;
    return sentence.serialize();
}

} // namespace qorvanta::ecs
