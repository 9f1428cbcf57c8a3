/*
 * Builds the line that tells the operator what is wrong with a sensor. sensorTroubleText picks a
 * template by the kind of trouble and fills in the sensor's name, followed by either the data type
 * in words, from translateSensorDatatype, or the detail string that came with the trouble.
 * Translation happens at each call, so a line follows the translators installed at that moment.
 */
#include "ownship/navigation/SensorTroubleText.h"

#include <QObject>

#include <map>

namespace qorvanta::ecs::gui {

using sensors::SensorDatatype;
using Kind = sensors::SensorTrouble::Kind;

QString translateSensorDatatype(SensorDatatype type)
{
    // The table holds untranslated literals. QT_TRANSLATE_NOOP only marks them for Qt's extraction
    // tool, which cannot see through the variable passed to tr() below. Its context must stay
    // "QObject", the one QObject::tr searches, or the translation is not found.
    static const std::map<SensorDatatype, const char *> kNames = {
        {SensorDatatype::LatLon, QT_TRANSLATE_NOOP("QObject", "LAT/LON")},
        {SensorDatatype::DateTime, QT_TRANSLATE_NOOP("QObject", "Date/Time")},
        {SensorDatatype::Datum, QT_TRANSLATE_NOOP("QObject", "DATUM")},
        {SensorDatatype::CogSog, QT_TRANSLATE_NOOP("QObject", "COG/SOG")},
        {SensorDatatype::Hdop, QT_TRANSLATE_NOOP("QObject", "HDOP")},
        {SensorDatatype::Deviation, QT_TRANSLATE_NOOP("QObject", "Deviation")},
        {SensorDatatype::MagneticVariation, QT_TRANSLATE_NOOP("QObject", "Magnetic variation")},
        {SensorDatatype::Heading, QT_TRANSLATE_NOOP("QObject", "Course")},
        {SensorDatatype::AisOwnShip, QT_TRANSLATE_NOOP("QObject", "Ownship data")},
        {SensorDatatype::AisTarget, QT_TRANSLATE_NOOP("QObject", "AIS targets data")},
        {SensorDatatype::Depth, QT_TRANSLATE_NOOP("QObject", "Depth")},
        {SensorDatatype::WaterTemperature, QT_TRANSLATE_NOOP("QObject", "Water temperature")},
        {SensorDatatype::RadarParameters, QT_TRANSLATE_NOOP("QObject", "Radar parameters")},
        {SensorDatatype::ArpaTtm, QT_TRANSLATE_NOOP("QObject", "Radar targets message")},
        {SensorDatatype::ArpaTtd, QT_TRANSLATE_NOOP("QObject", "Radar targets data")},
        {SensorDatatype::ArpaTlb, QT_TRANSLATE_NOOP("QObject", "Radar target info")},
        {SensorDatatype::ArpaTll, QT_TRANSLATE_NOOP("QObject", "Radar target position")},
        {SensorDatatype::BamHeartbeat, QT_TRANSLATE_NOOP("QObject", "BAM heartbeat")},
        {SensorDatatype::BamAcknowledge, QT_TRANSLATE_NOOP("QObject", "BAM acknowledge")},
        {SensorDatatype::SpeedThroughWater, QT_TRANSLATE_NOOP("QObject", "STW")},
        {SensorDatatype::RateOfTurn, QT_TRANSLATE_NOOP("QObject", "ROT")},
        {SensorDatatype::RouteTransfer, QT_TRANSLATE_NOOP("QObject", "RRT")},
        {SensorDatatype::Distress, QT_TRANSLATE_NOOP("QObject", "Distress info")},
        {SensorDatatype::DistressAdditional, QT_TRANSLATE_NOOP("QObject", "Distress additional info")},
        {SensorDatatype::RadioTarget, QT_TRANSLATE_NOOP("QObject", "USW radio target info")},
        {SensorDatatype::Bnwas, QT_TRANSLATE_NOOP("QObject", "BNWAS")},
        {SensorDatatype::AisTextMessage, QT_TRANSLATE_NOOP("QObject", "AIS text message")},
        {SensorDatatype::AisTextMessageAck, QT_TRANSLATE_NOOP("QObject", "AIS text message ACK")},
        {SensorDatatype::Navtex, QT_TRANSLATE_NOOP("QObject", "NAVTEX message")},
        {SensorDatatype::Anemometer, QT_TRANSLATE_NOOP("QObject", "Anemometer")},
        {SensorDatatype::NavigationStatus, QT_TRANSLATE_NOOP("QObject", "QXN")},
    };
    const auto name = kNames.find(type);
    // A type without an entry still gets a visible name, so the sentence built around it does not
    // end up with a gap.
    return name == kNames.end() ? QObject::tr("Unknown type") : QObject::tr(name->second);
}

QString sensorTroubleText(const sensors::SensorTrouble &trouble)
{
    const QString sensor = QString::fromStdString(trouble.sensorName);
    const QString detail = QString::fromStdString(trouble.detail);
    const QString data = translateSensorDatatype(trouble.dataType);
    switch (trouble.kind) {
    // Both values go into one arg() call, which fills the places in a single pass. Chained calls
    // would also replace a "%2" inside a sensor's name. Sensor "GPS1" with type Depth reads "GPS1
    // sensor Depth lost".
    case Kind::Lost: return QObject::tr("%1 sensor %2 lost").arg(sensor, data);
    // Here the second place takes the detail, not the data type: "GPS1" with detail "GGA" reads
    // "GPS1 sensor GGA sentence invalid CRC".
    case Kind::BadChecksum: return QObject::tr("%1 sensor %2 sentence invalid CRC").arg(sensor, detail);
    case Kind::InvalidSentence: return QObject::tr("%1 sensor %2 sentence is invalid").arg(sensor, detail);
    case Kind::UnreliableSentence: return QObject::tr("%1 sensor %2 sentence is unreliable").arg(sensor, detail);
    case Kind::StatusUnsafe:
        return QObject::tr("%1 sensor %2 sentence navigational status is Unsafe").arg(sensor, detail);
    case Kind::StatusCaution:
        return QObject::tr("%1 sensor %2 sentence navigational status is Caution").arg(sensor, detail);
    // The two integrity kinds name the data type again, since their text speaks of the data and
    // not of one sentence.
    case Kind::IntegrityDoubtful:
        return QObject::tr("%1 sensor %2 is unreliable, INS integrity monitoring is doubtful").arg(sensor, data);
    case Kind::IntegrityFailed:
        return QObject::tr("%1 sensor %2 is unreliable, INS integrity monitoring has failed").arg(sensor, data);
    case Kind::Implausible: return QObject::tr("%1 sensor %2 plausibility check in INS fails").arg(sensor, detail);
    case Kind::InternalError: return QObject::tr("%1 sensor internal error").arg(sensor);
    }
    // The switch has no default, so a compiler that checks enum switches can point out a new kind
    // without a text. Such a kind ends here.
    return {};
}

} // namespace qorvanta::ecs::gui
