#pragma once

#include <QGeoCoordinate>
#include <QVariant>

#include <memory>

enum class TargetType : int { Ais = 0, Arpa = 1, Usw = 2 };

/// The values of TargetAttribute::AisType.
enum class AisTargetType : int {
    Unknown = 0,
    OwnShip = 1,
    ClassA = 2,
    ClassB = 3,
    BaseStation = 4,
    SarAircraft = 5,
    Sart = 6, ///< also a person-overboard beacon or an EPIRB
    RealAton = 7,
    VirtualAton = 8,
    OtherVessel = 9,
    OtherVessel2 = 10,
    OtherVessel3 = 11,
};

/// The values of TargetAttribute::TrackingStatus.
enum class TrackingStatus : unsigned { Lost = 1, Query = 2, Tracking = 3 };

/// The values of TargetAttribute::AtonPage that have a meaning.
enum class AtonStatusPage : int { Movement = 5, LightRaconHealth = 7 };

/// What a target may tell. Distances are nautical miles, speeds knots and angles degrees true, unless stated.
/// The vessel dictionary has the texts of those marked "coded".
enum class TargetAttribute : int {
    Cog = 52002,
    Heading = 52004,
    Sog = 52006,
    RateOfTurn = 52010, ///< degrees a minute
    ToBow = 52030,      ///< whole metres from the reference point, as are the next three
    ToStern = 52031,
    ToPort = 52032,
    ToStarboard = 52033,
    Draught = 52035,    ///< metres
    UpdateTime = 52041, ///< seconds since the epoch
    Name = 52043,
    Bearing = 52044, ///< from own ship
    RelativeBearing = 52045,
    Distance = 52046,
    ArpaCpa = 52047,
    ArpaTcpa = 52048, ///< minutes, negative once passed
    AisCpa = 52049,
    AisTcpa = 52050, ///< minutes, negative once passed
    IsLost = 52060,
    ArpaNumber = 52070,
    IsReference = 52071,
    ReferenceValue = 52072,
    TrackingStatus = 52083, ///< coded
    Mmsi = 52100,
    AisType = 52101,            ///< coded
    NavigationalStatus = 52102, ///< coded
    IsAccurate = 52103,
    Raim = 52107,
    Imo = 52109,
    CallSign = 52110,
    ShipType = 52111,     ///< coded
    FixingDevice = 52112, ///< coded: 1 not defined, 2 GPS ... 9 Galileo, 10 internal GNSS
    EtaMonth = 52113,
    EtaDay = 52114,
    EtaHour = 52115,
    EtaMinute = 52116,
    Destination = 52117,
    Altitude = 52119,       ///< metres
    AltitudeSource = 52120, ///< coded: 1 GNSS, 2 barometric
    AtonType = 52127,       ///< coded
    IsOffPosition = 52129,
    IsVirtual = 52130,
    RaconStatus = 52132, ///< coded
    LightStatus = 52133, ///< coded
    Health = 52134,      ///< coded
    AtonPage = 52144,    ///< coded
    IsMonitored = 52145,
    MovementDirection = 52146, ///< coded
    IsSelected = 52407,
    CanBeDeactivated = 52411,
    HasUnreadMessage = 52413,
    DistressCode = 52446, ///< -1 when not in distress
};

inline constexpr int kFirstTargetAttribute = 52002;
inline constexpr int kLastTargetAttribute = 52449;

/// What the top bits of an AIS target's id say. An ordinary target's id is its MMSI.
enum class AisTargetClass { Ordinary, Synthetic, Asm, Other };

constexpr AisTargetClass aisTargetClass(quint64 id)
{
    constexpr quint64 kSyntheticBit = 1ULL << 61, kAsmBit = 1ULL << 62, kOtherBit = 1ULL << 63;
    if (id & kAsmBit)
        return AisTargetClass::Asm;
    if (id & kSyntheticBit)
        return AisTargetClass::Synthetic;
    return id & kOtherBit ? AisTargetClass::Other : AisTargetClass::Ordinary;
}

/// An AIS, radar or radio-station target, always with its latest data. Any thread.
/// Each getter gives false, and leaves its argument untouched, when the target has no such thing.
class ITarget
{
public:
    virtual ~ITarget() = default;

    virtual bool isEqual(std::shared_ptr<ITarget> other) const = 0;
    virtual TargetType getType() const = 0;
    /// False once its keeper has dropped it.
    virtual bool getId(quint64 &id) const = 0;
    virtual bool getPosition(QGeoCoordinate &position) const = 0;
    virtual bool getAttributeValue(TargetAttribute id, QVariant &value) const = 0;
    virtual bool resetPastTrack() = 0;
    virtual QString getSourceName() const = 0;

    /// False also for a value of a type that cannot become a T; a conversion that fails gives T().
    template <class T>
    bool GetAttributeValueT(TargetAttribute id, T &out) const
    {
        QVariant value;
        if (!getAttributeValue(id, value) || !value.canConvert<T>())
            return false;
        out = value.value<T>();
        return true;
    }

    template <class T>
    T attributeOr(TargetAttribute id, T fallback) const
    {
        GetAttributeValueT(id, fallback);
        return fallback;
    }

protected:
    /// Whether both still exist and have the same type and id.
    bool hasIdentityOf(const ITarget *other) const
    {
        quint64 id = 0, otherId = 0;
        return other && getId(id) && other->getId(otherId) && other->getType() == getType() && id == otherId;
    }
};

using ITargetSP = std::shared_ptr<ITarget>;
