#pragma once

#include "platform/framework/IBaseInterface.h"
#include "platform/framework/StoreWrites.h"

#include <memory>
#include <string>
#include <vector>

class IAisManager;
class IArpaManager;
class IDictionaries;
class IGroundCheckManager;
class IOverlayManager;
class IOwnShipManager;
class IRouteManager;
class ISencManager;
class IUserObjectsManager;

/// The chart engine. May be called from any thread. It owns its managers; a getter gives null for one that is absent.
class ISdkManager
{
public:
    virtual ~ISdkManager() = default;

    virtual ISencManager *getSencManager() const = 0;
    virtual IUserObjectsManager *getUserObjectsManager() const = 0;
    virtual IOwnShipManager *getOwnShipManager() const = 0;
    virtual IRouteManager *getRoutesManager() const = 0;
    virtual IGroundCheckManager *groundCheckManager() const = 0;
    virtual IAisManager *getAisManager() const = 0;
    virtual IArpaManager *getArpaManager() const = 0;
    virtual IOverlayManager *getOverlayManager() const = 0;
    virtual const IDictionaries *dictionaries() const = 0;

    /// A code such as "en-EN".
    virtual void setLanguage(const std::string &language) = 0;
    virtual std::string getLanguage() const = 0;

    /// Whether the host's stores can be written, as it changed since this was last asked: the newest state of each
    /// store's file, oldest change first.
    virtual std::vector<StoreWrites> takeStoreWrites() { return {}; }

    // Geodesy on WGS 84, in degrees and nautical miles. Azimuths lie in [0, 360); the reverse one points from the end
    // back to the start. An argument that is not a number or not on the globe gives false and no result.
    virtual bool calculateGreatCircleDistance(double lat1, double lon1, double lat2, double lon2, double &distanceNm,
                                              double &azimuth, double &reverseAzimuth) const = 0;
    virtual bool calculateGreatCirclePoint(double lat, double lon, double azimuth, double distanceNm, double &endLat,
                                           double &endLon) const = 0;
    virtual bool calculateRhumbLineDistance(double lat1, double lon1, double lat2, double lon2, double &distanceNm,
                                            double &azimuth, double &reverseAzimuth) const = 0;
    virtual bool calculateRhumbLinePoint(double lat, double lon, double azimuth, double distanceNm, double &endLat,
                                         double &endLon) const = 0;
};

/// The service under which the host offers the chart engine.
class ISdkWrapper : public ISharedInterface
{
public:
    virtual std::weak_ptr<ISdkManager> getSdkManager() = 0;
};
