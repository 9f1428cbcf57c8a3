#pragma once

#include "platform/engine/ISceneClient.h"

#include <QGeoCoordinate>
#include <QVariant>

#include <memory>

/// The attributes of an own ship. A value that is not a number means that it is not known.
enum class VesselAttributeCode : int {
    CourseOverGround = 52002,   ///< degrees
    CourseThroughWater = 52003, ///< degrees
    Heading = 52004,            ///< degrees
    SpeedOverGround = 52006,    ///< knots
    SpeedThroughWater = 52007,  ///< knots
    RateOfTurn = 52010,         ///< degrees a minute, positive to starboard
    CcrpToBow = 52030,          ///< metres, as are the six below
    CcrpToStern = 52031,
    CcrpToPort = 52032,
    CcrpToStarboard = 52033,
    SafetyHeight = 52034,
    SafetyDepth = 52035,
    Draught = 52036,
    TurnRadius = 52038,
    EconomicSpeed = 52039,
    DeviationStarboard = 52051,
    DeviationPort = 52052,
    MaxDriftAngle = 52450,
};

/// A ship that the engine draws and tracks. May be read and written from any thread.
class IOwnShip
{
public:
    virtual ~IOwnShip() = default;

    /// A fix of this run; an invalid coordinate means no position.
    virtual void setPosition(const QGeoCoordinate &position) = 0;
    /// Where the ship was when an earlier run ended. It is shown, but no range, bearing or approach is measured from
    /// it until `setPosition` gives a fix.
    virtual void setLastKnownPosition(const QGeoCoordinate &position) = 0;
    virtual QGeoCoordinate getPosition() const = 0;
    virtual bool getAttribute(VesselAttributeCode code, QVariant &value) const = 0;
    virtual bool setAttribute(VesselAttributeCode code, const QVariant &value) = 0;
    virtual void clearPastTrack() = 0;
    /// True while the ship lies outside the anchor circle of one of the manager's scenes.
    virtual bool getAnchorAlarmState() const = 0;
};

class IOwnShipManager : public ISceneClient
{
public:
    static constexpr int kMainShip = 0;
    static constexpr int kSecondShip = 1; ///< the same vessel as the secondary sensors see it
    static constexpr int kManOverboardId = 1;

    /// Empty for any other index than the two above.
    virtual std::weak_ptr<IOwnShip> getOwnShip(int index) const = 0;
    /// Shows the overboard mark, or moves it. False for an invalid position.
    virtual bool addManOverboard(const QGeoCoordinate &position) = 0;
    /// False when no mark has that id.
    virtual bool removeManOverboard(int id) = 0;
};
