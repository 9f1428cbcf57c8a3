/*
 * Answers two questions about a target attribute from one constant table: what it is called and
 * measured in, and what a numeric code of it means. In the code lists the position is the code, so
 * helpers build the long ones by appending blocks of known length. Both public methods look the
 * attribute up in the table and return false, with their outputs untouched, when it has nothing to
 * say.
 */
#include "host/engine/targets/VesselDictionary.h"

#include <QStringList>

#include <map>

namespace host {

namespace {

using A = TargetAttribute;

struct Entry {
    const char *name;
    UnitKind unit = UnitKind::None;
    /// By code, from 0; an empty text is a code without a meaning.
    QStringList values = {};
};

Entry coded(const char *name, QStringList values)
{
    return {name, UnitKind::None, std::move(values)};
}

// The attribute's value must be 0 for No and 1 for Yes; other values have no text.
Entry yesOrNo(const char *name)
{
    return coded(name, {"No", "Yes"});
}

/// Ten codes: the kind, its four classes of hazardous cargo, four spare ones and "other".
QStringList cargoDecade(const QString &kind)
{
    // Offsets 0 to 9 from the first code of the decade: for Tanker, 80 is the bare kind, 82 is
    // "Tanker, hazard category Y" and 89 is the one without further information. All ten must be
    // present, or the ship types after them would shift.
    QStringList texts{kind};
    for (const char *category : {"X", "Y", "Z", "OS"})
        texts << kind + ", hazard category " + category;
    return texts + QStringList{"", "", "", "", kind + ", no further information"};
}

// clang-format off
QStringList shipTypes()
{
    // The list runs from 0 to 99. Code 0 is followed by blanks up to 19, then come blocks of ten:
    // 20 wing in ground, 30 fishing and other work, 40 high-speed craft, 50 special vessels, 60
    // passenger, 70 cargo, 80 tanker, 90 other.
    QStringList types{"Not available"};
    while (types.size() < 20)
        types << QString();
    types += cargoDecade("Wing in ground");
    types += QStringList{"Fishing", "Towing", "Towing, long or wide", "Dredging or underwater operations",
                         "Diving operations", "Military operations", "Sailing", "Pleasure craft", "", ""};
    types += cargoDecade("High-speed craft");
    types += QStringList{"Pilot vessel", "Search and rescue vessel", "Tug", "Port tender", "Anti-pollution vessel",
                         "Law enforcement", "", "", "Medical transport", "Ship of a neutral state"};
    for (const char *kind : {"Passenger ship", "Cargo ship", "Tanker", "Other ship"})
        types += cargoDecade(kind);
    return types;
}

QStringList aidTypes()
{
    // The order counts twice, as these eleven marks fill both the beacon codes 9 to 19 and the
    // buoy codes 20 to 30. Port hand, at offset 4, is thus 13 on a beacon and 24 on a buoy.
    const QStringList marks{"cardinal north", "cardinal east", "cardinal south", "cardinal west", "port hand",
                            "starboard hand", "preferred channel port hand", "preferred channel starboard hand",
                            "isolated danger", "safe water", "special mark"};
    QStringList types{"Not specified", "Reference point", "Racon", "Fixed offshore structure",
                      "Emergency wreck marking buoy", "Light without sectors", "Light with sectors",
                      "Leading light, front", "Leading light, rear"};
    for (const char *carrier : {"Beacon, ", "Buoy, "}) {
        for (const QString &mark : marks)
            types << carrier + mark;
    }
    return types << "Light vessel or rig";
}

const std::map<A, Entry> &entries()
{
    using enum UnitKind;
    // Built once, on the first call, even if several threads make it together. Draught and the two
    // TCPAs carry their unit in the name and leave the kind at None. The radar and AIS CPA share
    // one name, so a name does not identify an attribute.
    static const std::map<A, Entry> table{
        {A::Cog, {"Course over ground", Course}},
        {A::Heading, {"Heading", Course}},
        {A::Sog, {"Speed over ground", Speed}},
        {A::RateOfTurn, {"Rate of turn", RateOfTurn}},
        {A::ToBow, {"Reference point to bow", Metres}},
        {A::ToStern, {"Reference point to stern", Metres}},
        {A::ToPort, {"Reference point to port", Metres}},
        {A::ToStarboard, {"Reference point to starboard", Metres}},
        {A::Draught, {"Draught (m)"}},
        {A::Name, {"Name"}},
        {A::Bearing, {"Bearing", Course}},
        {A::RelativeBearing, {"Relative bearing", Course}},
        {A::Distance, {"Distance", NauticalMiles}},
        {A::ArpaCpa, {"CPA", NauticalMiles}},
        {A::ArpaTcpa, {"TCPA (min)"}},
        {A::AisCpa, {"CPA", NauticalMiles}},
        {A::AisTcpa, {"TCPA (min)"}},
        {A::IsLost, yesOrNo("Lost")},
        {A::ArpaNumber, {"Target number"}},
        {A::IsReference, yesOrNo("Reference target")},
        {A::TrackingStatus, coded("Tracking status", {"", "Lost", "Query", "Tracking"})},
        {A::Mmsi, {"MMSI"}},
        {A::AisType, coded("Type of station",
            {"", "Own ship", "Class A", "Class B", "Base station", "SAR aircraft", "Search and rescue transmitter",
             "Aid to navigation", "Virtual aid to navigation"})},
        {A::NavigationalStatus, coded("Navigational status",
            {"Under way using engine", "At anchor", "Not under command", "Restricted manoeuvrability",
             "Constrained by draught", "Moored", "Aground", "Engaged in fishing", "Under way sailing",
             "Reserved (high-speed craft)", "Reserved (wing in ground)", "Towing astern",
             "Pushing ahead or towing alongside", "Reserved", "Distress beacon active", "Not defined"})},
        {A::IsAccurate, coded("Position accuracy", {"Low (>10 m)", "High (≤10 m)"})},
        {A::Raim, coded("RAIM", {"Not in use", "In use"})},
        {A::Imo, {"IMO number"}},
        {A::CallSign, {"Call sign"}},
        {A::ShipType, coded("Ship type", shipTypes())},
        {A::FixingDevice, coded("Position-fixing device",
            {"", "Not defined", "GPS", "GLONASS", "GPS/GLONASS", "Loran-C", "Chayka", "INS", "Surveyed", "Galileo",
             "Internal GNSS"})},
        {A::EtaMonth, {"ETA month"}},
        {A::EtaDay, {"ETA day"}},
        {A::EtaHour, {"ETA hour (UTC)"}},
        {A::EtaMinute, {"ETA minute"}},
        {A::Destination, {"Destination"}},
        {A::Altitude, {"Altitude (m)"}},
        {A::AltitudeSource, coded("Altitude source", {"", "GNSS", "Barometric"})},
        {A::AtonType, coded("Type of aid", aidTypes())},
        {A::IsOffPosition, yesOrNo("Off position")},
        {A::IsVirtual, yesOrNo("Virtual")},
        {A::RaconStatus, coded("Racon", {"Not installed", "Not monitored", "Operational", "Error"})},
        {A::LightStatus, coded("Light", {"None or not monitored", "On", "Off", "Failed or at reduced range"})},
        {A::Health, coded("Health", {"Good", "Alarm"})},
        {A::AtonPage, coded("Status page",
            {"Not used", "Reserved", "Reserved", "Reserved", "Reserved", "Mobile aid, movement", "Reserved",
             "Light, racon, health"})},
        {A::IsMonitored, yesOrNo("Monitored")},
        {A::MovementDirection, coded("Direction of movement",
            {"North", "North-north-east", "North-east", "East-north-east", "East", "East-south-east", "South-east",
             "South-south-east", "South", "South-south-west", "South-west", "West-south-west", "West",
             "West-north-west", "North-west", "North-north-west"})},
    };
    return table;
}
// clang-format on

} // namespace

bool VesselDictionary::describeAttribute(TargetAttribute id, QString &name, UnitKind &unit) const
{
    const auto found = entries().find(id);
    if (found == entries().end())
        return false;
    // Both outputs are set together, so a unit left from an earlier call becomes None for an
    // attribute without one.
    name = found->second.name;
    unit = found->second.unit;
    return true;
}

bool VesselDictionary::valueText(TargetAttribute id, int value, QString &text) const
{
    const auto found = entries().find(id);
    // value() yields an empty string for an index out of range, negative ones included, so unknown
    // codes and attributes without a list end here too. Ship type 100 is past the last index, 99,
    // and gives false. The operator[] below needs a valid index, which this test has proved.
    if (found == entries().end() || found->second.values.value(value).isEmpty())
        return false;
    text = found->second.values[value];
    return true;
}

} // namespace host
