/*
 * Gathers the chart library and the managers that serve it into one object, which the module
 * reaches through ISdkManager. The host itself uses the typed references, such as library() and
 * traffic(), while the module gets interface pointers. The constructor sets the whole collection
 * up behind const pointers, so which objects it consists of stays fixed until destruction. What
 * the object itself changes later is the language and the list of store writes, each kept apart
 * from the managers.
 */
#pragma once

#include "host/engine/EventPoster.h"
#include "host/engine/layers/Guarded.h"
#include "platform/engine/ISdkManager.h"

#include <QString>

#include <mutex>

namespace host {

class ChartLibrary;
class Dictionaries;
class OverlayManager;
class OwnShipManager;
class SencManager;
class Traffic;
class UserObjectsManager;

/// The chart library and the engine's managers. Made on the GUI thread; any thread may call it.
class SdkManager : public ISdkManager
{
public:
    /// `hardwareId` is the HW_ID that this system's S-63 permits are issued for.
    SdkManager(const QString &chartsDirectory, EventPoster post, const QByteArray &hardwareId = {});
    // Defined out of line because the managers are only forward-declared above, and a unique_ptr
    // can only delete a type that is complete where the destructor is compiled.
    ~SdkManager() override;

    // These references stay valid as long as this object lives, since the pointers behind them are
    // const and cannot be reseated.
    ChartLibrary &library() const { return *m_library; }
    SencManager &senc() const { return *m_senc; }
    Traffic &traffic() const { return *m_traffic; }

    ISencManager *getSencManager() const override;
    IUserObjectsManager *getUserObjectsManager() const override;
    IOwnShipManager *getOwnShipManager() const override;
    IOverlayManager *getOverlayManager() const override;
    const IDictionaries *dictionaries() const override;

    IRouteManager *getRoutesManager() const override;
    IGroundCheckManager *groundCheckManager() const override;

    IAisManager *getAisManager() const override;
    IArpaManager *getArpaManager() const override;

    void setLanguage(const std::string &language) override { m_language.set(language); }
    std::string getLanguage() const override { return m_language.get(); }

    /// Keeps the newest state of a store's file for the module to show. Any thread.
    void addStoreWrites(StoreWrites writes);
    std::vector<StoreWrites> takeStoreWrites() override;

    bool calculateGreatCircleDistance(double lat1, double lon1, double lat2, double lon2, double &distanceNm,
                                      double &azimuth, double &reverseAzimuth) const override;
    bool calculateGreatCirclePoint(double lat, double lon, double azimuth, double distanceNm, double &endLat,
                                   double &endLon) const override;
    bool calculateRhumbLineDistance(double lat1, double lon1, double lat2, double lon2, double &distanceNm,
                                    double &azimuth, double &reverseAzimuth) const override;
    bool calculateRhumbLinePoint(double lat, double lon, double azimuth, double distanceNm, double &endLat,
                                 double &endLon) const override;

private:
    // Declared first, so this reference to the library is released last: members are destroyed in
    // reverse order. Moving it below the managers would change that.
    const std::shared_ptr<ChartLibrary> m_library;
    const std::unique_ptr<Dictionaries> m_dictionaries;
    const std::unique_ptr<SencManager> m_senc;
    const std::unique_ptr<UserObjectsManager> m_userObjects;
    const std::unique_ptr<OwnShipManager> m_ownShips;
    const std::unique_ptr<Traffic> m_traffic;
    const std::unique_ptr<IRouteManager> m_routes;
    const std::unique_ptr<IGroundCheckManager> m_groundCheck;
    const std::shared_ptr<OverlayManager> m_radarOverlay;
    // Has a guard of its own, so reading or setting the language does not wait for
    // m_storeWritesMutex.
    Guarded<std::string> m_language;
    std::mutex m_storeWritesMutex;
    std::vector<StoreWrites> m_storeWrites;
};

} // namespace host
