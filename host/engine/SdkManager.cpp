/*
 * Owns the managers of the chart engine and wires them together: those that need charts share one
 * library, and traffic and routes share one main ship. Callers get plain pointers to the managers.
 * Besides that it collects what the stores report of their writes, until someone takes it, and
 * answers geodetic questions with a success flag and output arguments.
 */
#include "host/engine/SdkManager.h"

#include "host/engine/OverlayManager.h"
#include "host/engine/UserObjectsManager.h"
#include "host/engine/chart/S57Dictionary.h"
#include "host/engine/geo/Geodesy.h"
#include "host/engine/ownship/OwnShipManager.h"
#include "host/engine/routes/RouteManager.h"
#include "host/engine/safety/GroundCheckManager.h"
#include "host/engine/senc/Licences.h"
#include "host/engine/senc/SencManager.h"
#include "host/engine/targets/Traffic.h"
#include "host/engine/targets/VesselDictionary.h"
#include "host/framework/OwnFile.h"
#include "platform/engine/IDictionaries.h"

#include <cmath>

namespace host {

namespace {

// Hands the leg on if it is finite; otherwise the outputs keep what they held. One test on the sum
// covers both values, since an infinity or NaN in either makes the sum non-finite.
bool give(const geodesy::Leg &leg, double &distanceNm, double &azimuth, double &reverseAzimuth)
{
    if (!std::isfinite(leg.distanceNm + leg.bearingDeg))
        return false;
    distanceNm = leg.distanceNm;
    azimuth = leg.bearingDeg;
    reverseAzimuth = leg.reverseBearingDeg;
    return true;
}

bool give(const QGeoCoordinate &position, double &latitude, double &longitude)
{
    // Not valid when a coordinate is NaN or out of range, as after a calculation from bad input.
    // The outputs then stay as they were.
    if (!position.isValid())
        return false;
    latitude = position.latitude();
    longitude = position.longitude();
    return true;
}

} // namespace

// One object serves as both dictionaries: the accessors return the object itself, seen through the
// interface asked for. The pointers are thus good for as long as this object lives.
class Dictionaries : public IDictionaries, public IS57Dictionary, public VesselDictionary
{
public:
    const IS57Dictionary *s57Dictionary() const override { return this; }
    const IVesselDictionary *vesselDictionary() const override { return this; }

    bool objectName(FeatureClassCodeEnum code, QString &name) const override
    {
        const QString known = S57Dictionary::instance().className(code);
        // The name is written just when the class is known, so a caller may put a default in it
        // beforehand.
        if (!known.isEmpty())
            name = known;
        return !known.isEmpty();
    }
};

// Members are initialised in the order the class declares them, whatever the order here. The
// library and the own ships must come before the managers that are built from them, and the SENC
// manager, which gets a copy of the poster, before the route manager, which is given the original
// by move.
SdkManager::SdkManager(const QString &chartsDirectory, EventPoster post, const QByteArray &hardwareId)
    : m_library(std::make_shared<ChartLibrary>(chartsDirectory)),
      m_dictionaries(std::make_unique<Dictionaries>()),
      m_senc(std::make_unique<SencManager>(m_library, chartsDirectory, hardwareId, post)),
      m_userObjects(std::make_unique<UserObjectsManager>()),
      m_ownShips(std::make_unique<OwnShipManager>()),
      m_traffic(std::make_unique<Traffic>(m_ownShips->mainShip())),
      m_routes(std::make_unique<RouteManager>(m_library->current(), m_ownShips->mainShip(), std::move(post))),
      m_groundCheck(std::make_unique<GroundCheckManager>(m_library->current())),
      m_radarOverlay(std::make_shared<OverlayManager>())
{
    // Licences that cannot be read are reported like a failed write of the chart store, so the
    // news reaches whoever next takes the reports.
    if (const Licences &licences = m_senc->licences(); !licences.readError().isEmpty()) {
        addStoreWrites(unreadableReport(DataStore::Charts, licences.path(), licences.readError(),
                                        "no permit or certificate can be used or installed until it can be read"));
    }
}

// Defined here because deleting through a unique_ptr needs the complete type, and Dictionaries is
// complete in this file alone.
SdkManager::~SdkManager() = default;

// Keeps the latest report for a combination of store, source and standalone flag. Three reports in
// a row from one source leave the third, at the end of the list.
void SdkManager::addStoreWrites(StoreWrites writes)
{
    const std::lock_guard lock(m_storeWritesMutex);
    std::erase_if(m_storeWrites, [&writes](const StoreWrites &kept) {
        return kept.store == writes.store && kept.source == writes.source && kept.isStandalone == writes.isStandalone;
    });
    // Moved last, since the comparison above still reads it through a reference.
    m_storeWrites.push_back(std::move(writes));
}

// Gathers what the library has to tell, adds it to the reports already waiting, and hands over the
// lot. The list is left empty, so a report is given out once.
std::vector<StoreWrites> SdkManager::takeStoreWrites()
{
    // A catalogue that could not be opened at the start is taken once it can be.
    m_senc->readKeptCatalogue();
    // What is told of the catalogue may come once its cells are read, and of a cell whenever it is read.
    for (StoreWrites &report : m_library->takeCatalogueReports())
        addStoreWrites(std::move(report));
    for (StoreWrites &report : m_library->takeCellReports())
        addStoreWrites(std::move(report));
    // Locked no earlier, because addStoreWrites() locks the same mutex itself, and a thread must
    // not lock a plain mutex twice.
    const std::lock_guard lock(m_storeWritesMutex);
    return std::exchange(m_storeWrites, {});
}

// This and the getters below lend a pointer; the manager stays owned here and must not be deleted
// by the caller or used after this object is gone.
ISencManager *SdkManager::getSencManager() const
{
    return m_senc.get();
}

IUserObjectsManager *SdkManager::getUserObjectsManager() const
{
    return m_userObjects.get();
}

IOwnShipManager *SdkManager::getOwnShipManager() const
{
    return m_ownShips.get();
}

IRouteManager *SdkManager::getRoutesManager() const
{
    return m_routes.get();
}

IGroundCheckManager *SdkManager::groundCheckManager() const
{
    return m_groundCheck.get();
}

// AIS and ARPA targets are two sides of the one traffic object, which therefore backs both this
// getter and the next.
IAisManager *SdkManager::getAisManager() const
{
    return &m_traffic->ais();
}

IArpaManager *SdkManager::getArpaManager() const
{
    return &m_traffic->arpa();
}

IOverlayManager *SdkManager::getOverlayManager() const
{
    return m_radarOverlay.get();
}

const IDictionaries *SdkManager::dictionaries() const
{
    return m_dictionaries.get();
}

// The shortest way, in nautical miles and degrees. Its bearing changes along the way, so the
// azimuth holds at the start. On false the outputs are untouched, which goes for the three
// calculations below as well.
bool SdkManager::calculateGreatCircleDistance(double lat1, double lon1, double lat2, double lon2, double &distanceNm,
                                              double &azimuth, double &reverseAzimuth) const
{
    return give(geodesy::greatCircle({lat1, lon1}, {lat2, lon2}), distanceNm, azimuth, reverseAzimuth);
}

bool SdkManager::calculateGreatCirclePoint(double lat, double lon, double azimuth, double distanceNm, double &endLat,
                                           double &endLon) const
{
    return give(geodesy::greatCirclePoint({lat, lon}, azimuth, distanceNm), endLat, endLon);
}

// The way of constant bearing, longer than the great circle or equal to it. Between two points on
// the parallel of 60 degrees north it runs due east or west, where the great circle bends to the
// north.
bool SdkManager::calculateRhumbLineDistance(double lat1, double lon1, double lat2, double lon2, double &distanceNm,
                                            double &azimuth, double &reverseAzimuth) const
{
    return give(geodesy::rhumbLine({lat1, lon1}, {lat2, lon2}), distanceNm, azimuth, reverseAzimuth);
}

// Follows one bearing throughout: 60 miles due north from latitude 10 ends close to latitude 11 on
// the same meridian.
bool SdkManager::calculateRhumbLinePoint(double lat, double lon, double azimuth, double distanceNm, double &endLat,
                                         double &endLon) const
{
    return give(geodesy::rhumbLinePoint({lat, lon}, azimuth, distanceNm), endLat, endLon);
}

} // namespace host
