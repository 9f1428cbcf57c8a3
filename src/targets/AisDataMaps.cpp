/*
 * Turns a target's attributes into the maps that the AIS pages read. aisTargetMap() picks a fill
 * function by station type, and these build on one another: the station fields come first, then
 * motion, then what the kind adds. They write into one MapFiller, which holds the target and the
 * growing map. Some later steps read keys back from that map, so the order of the calls matters.
 */
#include "targets/AisDataMaps.h"

#include "targets/AisModel.h"
#include "targets/TargetTexts.h"

namespace qorvanta::ecs::gui {

namespace {

using A = TargetAttribute;

/// Fills a map from a target's attributes.
struct MapFiller {
    using Fields = std::initializer_list<std::pair<const char *, A>>;

    template <class T>
    void add(Fields fields)
    {
        for (const auto &[key, attribute] : fields) {
            if (T value{}; target.GetAttributeValueT(attribute, value))
                map.insert(key, value);
        }
    }

    void addCoded(Fields fields)
    {
        // Two kinds of gap stay apart: an attribute that is not given leaves no key, while a given
        // code without a text shows "N/D".
        for (const auto &[key, attribute] : fields) {
            if (int code = 0; target.GetAttributeValueT(attribute, code))
                map.insert(key, codeText(attribute, code).value_or(AisModel::tr("N/D")));
        }
    }

    void addMotion() { add<double>({{"cog", A::Cog}, {"sog", A::Sog}, {"hdg", A::Heading}, {"rot", A::RateOfTurn}}); }

    // Only a reference: the target must outlive the filler.
    const ITarget &target;
    QVariantMap map = {};
};

void fillStationMap(MapFiller &filler)
{
    filler.add<QString>({{"name", A::Name}});
    filler.add<double>({{"brg", A::Bearing}, {"dist", A::Distance}});
    filler.add<int>({{"mmsi", A::Mmsi}});
    filler.add<bool>({{"acc", A::IsAccurate}, {"raim", A::Raim}});
    if (QGeoCoordinate position; filler.target.getPosition(position))
        filler.map.insert("coords", QVariant::fromValue(position));
}

void fillBaseStationMap(MapFiller &filler)
{
    fillStationMap(filler);
    filler.add<QString>({{"callsign", A::CallSign}});
}

void fillMovingStationMap(MapFiller &filler)
{
    fillStationMap(filler);
    filler.addMotion();
    filler.add<bool>({{"msg", A::HasUnreadMessage}});
}

void fillVesselMap(MapFiller &filler, AisTargetType type)
{
    fillMovingStationMap(filler);
    filler.add<QString>({{"callsign", A::CallSign}});
    filler.add<double>({{"cpa", A::AisCpa}});
    if (double minutes = 0; filler.target.GetAttributeValueT(A::AisTcpa, minutes))
        filler.map.insert("tcpa", tcpaText(minutes));

    const bool isDevice = type == AisTargetType::Sart;
    filler.map.insert("stsnam", isDevice ? AisModel::tr("Type of device") : AisModel::tr("Nav.status"));
    // The kind is found by the MMSI that fillStationMap() has already put in the map; without one,
    // toInt() gives 0. A Sart target whose MMSI yields no kind falls back to the text of its
    // navigational status.
    if (const QString kind = rescueTransmitterKind(filler.map.value("mmsi").toInt()); isDevice && !kind.isEmpty())
        filler.map.insert("sts", kind);
    else
        filler.addCoded({{"sts", A::NavigationalStatus}});
}

void fillSARMap(MapFiller &filler)
{
    fillMovingStationMap(filler);
    filler.add<double>({{"alt", A::Altitude}});
    filler.add<int>({{"altSrc", A::AltitudeSource}});
}

void fillAtoNMap(MapFiller &filler)
{
    fillMovingStationMap(filler);
    filler.add<QString>({{"callsign", A::CallSign}});
    filler.add<bool>({{"virt", A::IsVirtual}});
    filler.add<int>({{"page", A::AtonPage}});
    filler.addCoded({{"type", A::AtonType}, {"pageStr", A::AtonPage}});

    // Read back from the map, so "page" must be added before; a missing one counts as 0. The page
    // decides which further keys can exist: movement and monitoring, or racon, light and health,
    // or none of these.
    const auto page = AtonStatusPage(filler.map.value("page").toInt());
    if (page == AtonStatusPage::Movement) {
        filler.addCoded({{"dir", A::MovementDirection}});
        if (bool isMonitored = false; filler.target.GetAttributeValueT(A::IsMonitored, isMonitored))
            filler.map.insert("mon", isMonitored ? AisModel::tr("Monitored") : AisModel::tr("Unmonitored"));
    } else if (page == AtonStatusPage::LightRaconHealth) {
        filler.addCoded({{"racon", A::RaconStatus}, {"light", A::LightStatus}, {"hlth", A::Health}});
    }
}

// The place in the list is the code less 2, so the entries must keep their order: code 2 gives
// index 0, "GPS", and code 10 gives index 8, "Internal GNSS". Codes outside 2 to 10 miss the list,
// and value() then returns "N/D".
QString fixingDeviceText(int code)
{
    constexpr int kFirstCode = 2;
    const QStringList devices{AisModel::tr("GPS"),      AisModel::tr("GLONASS"), AisModel::tr("GPS/GLONASS"),
                              AisModel::tr("Loran-C"),  AisModel::tr("Chayka"),  AisModel::tr("INS"),
                              AisModel::tr("Surveyed"), AisModel::tr("Galileo"), AisModel::tr("Internal GNSS")};
    return devices.value(code - kFirstCode, AisModel::tr("N/D"));
}

} // namespace

QVariantMap aisTargetMap(const ITarget &target)
{
    using enum AisTargetType;
    MapFiller filler{target};
    // A target without a type counts as Unknown and ends in the default branch, with an empty map.
    switch (const auto type = AisTargetType(target.attributeOr(A::AisType, int(Unknown)))) {
    case ClassA:
    case ClassB:
    case Sart:
    case OtherVessel:
    case OtherVessel2:
    case OtherVessel3: fillVesselMap(filler, type); break;
    case BaseStation: fillBaseStationMap(filler); break;
    case SarAircraft: fillSARMap(filler); break;
    case RealAton:
    case VirtualAton: fillAtoNMap(filler); break;
    default: break;
    }
    return filler.map;
}

QVariantMap aisOwnShipMap(const ITarget &ownStation)
{
    MapFiller filler{ownStation};
    filler.add<uint>(
        {{"mmsi", A::Mmsi}, {"imo", A::Imo}, {"navStatus", A::NavigationalStatus}, {"shipType", A::ShipType}});
    filler.add<QString>({{"callsign", A::CallSign}, {"name", A::Name}, {"dest", A::Destination}});
    filler.add<int>({{"ccrpA", A::ToBow}, {"ccrpB", A::ToStern}, {"ccrpC", A::ToPort}, {"ccrpD", A::ToStarboard}});
    filler.add<double>({{"draught", A::Draught}});
    filler.addMotion();

    if (int device = 0; ownStation.GetAttributeValueT(A::FixingDevice, device))
        filler.map.insert("src", fixingDeviceText(device));
    // The own position goes in as two plain numbers, unlike the single "coords" value of other
    // stations.
    if (QGeoCoordinate position; ownStation.getPosition(position))
        filler.map.insert({{"lat", position.latitude()}, {"lon", position.longitude()}});

    // All four parts must be given, else there is no entry. The day comes before the month: month
    // 3, day 5, hour 14 and minute 7 give "05.03 14:07".
    int month = 0, day = 0, hour = 0, minute = 0;
    if (ownStation.GetAttributeValueT(A::EtaMonth, month) && ownStation.GetAttributeValueT(A::EtaDay, day) &&
        ownStation.GetAttributeValueT(A::EtaHour, hour) && ownStation.GetAttributeValueT(A::EtaMinute, minute)) {
        filler.map.insert("timeArrival", QString::asprintf("%02d.%02d %02d:%02d", day, month, hour, minute));
    }
    return filler.map;
}

} // namespace qorvanta::ecs::gui
