/*
 * Turns one NMEA sentence into sensor records. `decode()` looks up the formatter in `kReaders`,
 * lets the reader found there append records to a `Decoding`, then stamps them with the sentence's
 * text and checksum result. What must outlast a sentence is kept per source in a `Memory`, such as
 * the last true heading or a position report awaiting its expansion; the magnetic variation is
 * shared by all sources. Readers work on copies of both, which are stored only if the checksum is
 * not bad, so the order in which sentences arrive matters. Values that are absent or out of range
 * travel as `kMissing`, which the arithmetic carries along and `std::isnan` detects.
 */
#include "host/sensors/SentenceDecoder.h"

#include "host/sensors/Angles.h"
#include "host/sensors/Sentence.h"
#include "platform/nmea/NmeaDataBase.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace host {

using namespace qorvanta::sensors;
using Mode = GnssModeIndicator;

namespace {

constexpr double kKilometresPerNm = 1.852;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerFathom = 1.8288;
// Applied to the figure as sent, before any conversion, so the bound is 1000 knots or 1000 km/h
// depending on the field.
constexpr double kHighestSpeed = 1000;
// For this long a true heading silences HDG from the same source and serves to turn VBW's leeway
// into a course.
constexpr std::int64_t kTrueHeadingLifeMs = 5000;
/// A sounder that has sent nothing but DBT for this long has no DPT.
constexpr std::int64_t kDptWaitMs = 5000;
/// However many receivers a stream names, what is remembered of them stays bounded.
constexpr std::size_t kMostMemories = 256;

/// One sentence on its way to becoming records.
struct Decoding {
    const Sentence &in;
    // A working copy: what a reader writes here is lost when the checksum turns out bad.
    SentenceDecoder::Memory &memory;
    // In degrees, east positive. Also a working copy, but of a value that all sources share: an
    // RMC on one port corrects an HDG on another.
    double &variation;
    std::int64_t nowMs;
    SensorRecords records{};

    // The list holds shared pointers, so the returned reference stays good when further records
    // are added; `readDbt()` relies on this when it fills a second record from the first.
    template <typename Record>
    Record &add()
    {
        auto record = std::make_shared<Record>();
        records.push_back(record);
        return *record;
    }

    // Missing once the last true heading is too old: one noted at 10000 ms still counts at 15000
    // and no longer at 15001. It is also missing at once when the last HDT or THS was itself
    // invalid.
    double recentTrueHeading() const
    {
        return nowMs - memory.trueHeadingTimeMs <= kTrueHeadingLifeMs ? memory.trueHeading : kMissing;
    }
};

// Both bounds are included. A missing value fails the comparisons and stays missing.
double within(double value, double least, double most)
{
    return value >= least && value <= most ? value : kMissing;
}

// Calls can be nested to try several fields in turn. A fallback computed from a missing field is
// itself missing, so it needs no check of its own.
double orElse(double value, double fallback)
{
    return std::isnan(value) ? fallback : value;
}

// The range is checked first, so 360 is accepted while 370 counts as missing instead of being
// turned into some other angle.
double direction(const Sentence &in, int index)
{
    return angles::direction(within(in.number(index), 0, 360));
}

double magnitude(const Sentence &in, int index)
{
    return within(in.number(index), 0, 1e6);
}

// Negative speeds are kept, as a log reports sternway that way; `magnitude()` would make them
// missing.
double speed(const Sentence &in, int index)
{
    return within(in.number(index), -kHighestSpeed, kHighestSpeed);
}

/// A number whose sign is the letter in the next field.
double signedBy(const Sentence &in, int index, char positive, char negative)
{
    // Any other letter makes the value missing, since a number of unknown sign could be wrong by
    // twice its size. With 'E' and 'W', 12.5 followed by W gives -12.5.
    const char letter = in.letter(index + 1);
    return letter == positive ? in.number(index) : letter == negative ? -in.number(index) : kMissing;
}

double easterly(const Sentence &in, int index)
{
    return within(signedBy(in, index, 'E', 'W'), -180, 180);
}

/// How a fix was made; old receivers give a status but no mode letter.
struct Fix {
    Mode mode;
    // False only when the mode was assumed from a valid status without a letter.
    bool isStated;
};

// The status outranks the letter: an invalid fix marked 'A' becomes `NotValid`, and only `NoFix`
// survives beside it. A valid one without a letter is taken as `Autonomous`, but not as stated.
Fix fixOf(bool isValid, char modeLetter)
{
    const auto stated = static_cast<Mode>(modeLetter);
    if (!isValid)
        return {stated == Mode::NoFix ? Mode::NoFix : Mode::NotValid, true};
    return modeLetter ? Fix{stated, true} : Fix{Mode::Autonomous, false};
}

// The longitude is expected two fields after the latitude, with the hemisphere letter between
// them. A record is added even without a usable fix, so that the loss of the position is passed on
// as well.
void addPosition(Decoding &d, int latitudeIndex, int timeIndex, Fix fix, char navigationalStatus = 0)
{
    auto &position = d.add<GnssLatLon>();
    position.timeOfDayMs = d.in.timeOfDayMs(timeIndex);
    position.latitude = d.in.latitude(latitudeIndex);
    position.longitude = d.in.longitude(latitudeIndex + 2);
    // Half a position is of no use, whatever mode the receiver claims. `NoFix` stays as it is and
    // any other mode becomes `NotValid`.
    if (std::isnan(position.latitude) || std::isnan(position.longitude))
        fix = fixOf(false, static_cast<char>(fix.mode));
    position.modeIndicator = fix.mode;
    position.hasModeIndicator = fix.isStated;
    position.navigationalStatus = navigationalStatus ? navigationalStatus : kNoCode;
}

void addMotion(Decoding &d, double cog, double sogKn, Fix fix)
{
    auto &motion = d.add<GnssCogSog>();
    motion.cog = float(cog);
    motion.sog = float(within(sogKn, 0, kHighestSpeed));
    // The course does not count here: a receiver may leave it out at rest while its speed is still
    // good.
    motion.valid = isUsableMode(fix.mode) && !std::isnan(motion.sog);
    motion.modeIndicator = fix.mode;
    motion.hasModeIndicator = fix.isStated;
}

void addHdop(Decoding &d, int index)
{
    if (const double hdop = magnitude(d.in, index); !std::isnan(hdop))
        d.add<GnssHdop>().hdop = float(hdop);
}

void addTime(Decoding &d, std::int64_t year, std::int64_t month, std::int64_t day)
{
    constexpr int kFirstGpsYear = 1980;
    // Two-digit years turn at 80: 80 becomes 1980, 79 becomes 2079 and 24 becomes 2024.
    if (year >= 0 && year < 100)
        year += year < kFirstGpsYear % 100 ? 2000 : 1900;
    const auto timeOfDayMs = d.in.timeOfDayMs(1);
    // The bounds are checked on the 64-bit values, before they are narrowed to `int` for `QDate`.
    if (!timeOfDayMs || year < kFirstGpsYear || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return;
    // Refuses days that the month lacks, such as 30 February, which the bounds above let through.
    if (const QDate date{int(year), int(month), int(day)}; date.isValid())
        d.add<GnssDatetime>().utcMs = date.startOfDay(Qt::UTC).toMSecsSinceEpoch() + *timeOfDayMs;
}

void readGga(Decoding &d)
{
    // Indexed by the quality digit: 0 gives N, 1 gives A, 4 gives R.
    constexpr std::string_view kModeOfQuality = "NADPRFEMSD";
    // A missing quality counts as 0, so as no fix. A negative one becomes huge in the cast and
    // fails the size check below, which yields 'V', as does 10.
    const auto quality = static_cast<std::size_t>(d.in.integer(6).value_or(0));
    addPosition(d, 2, 1, fixOf(true, quality < kModeOfQuality.size() ? kModeOfQuality[quality] : 'V'));
    addHdop(d, 8);
}

void readGll(Decoding &d)
{
    addPosition(d, 1, 5, fixOf(d.in.letter(6) == 'A', d.in.letter(7)));
}

void readRmc(Decoding &d)
{
    // Some receivers leave out the variation's direction, which moves the mode one field forward.
    const char afterVariation = d.in.letter(11);
    // With 11 fields the last is either the direction of the variation, in a sentence without a
    // mode, or the mode itself. Only E or W marks it as the direction.
    const bool isShort = d.in.fieldCount() == 11 && afterVariation != 'E' && afterVariation != 'W';
    const Fix fix = fixOf(d.in.letter(2) == 'A', isShort ? afterVariation : d.in.letter(12));
    addPosition(d, 3, 1, fix, d.in.letter(13));
    addMotion(d, direction(d.in, 8), d.in.number(7), fix);
    // The position and motion above are passed on flagged, but the date and the variation are not
    // taken from a receiver without a fix.
    if (!isUsableMode(fix.mode))
        return;
    // The date is ddmmyy read as one number, so a lost leading zero does no harm: 010224 is read
    // as 10224 and gives year 24, month 2, day 1.
    if (const auto date = d.in.integer(9))
        addTime(d, *date % 100, *date / 100 % 100, *date / 10000);
    // A sentence without a usable variation keeps the last known one. That includes the short
    // form, where the field after the figure holds no direction.
    d.variation = orElse(easterly(d.in, 10), d.variation);
}

void readGns(Decoding &d)
{
    // One letter for each satellite system; the best of them describes the fix.
    constexpr std::string_view kBestFirst = "RFPDAEMS";
    // Finds the first letter of `kBestFirst` that occurs anywhere in the field, not the first
    // letter of the field: "AD" gives D.
    const std::size_t best = kBestFirst.find_first_of(d.in.field(6));
    addPosition(d, 2, 1, fixOf(true, best == std::string_view::npos ? 'N' : kBestFirst[best]), d.in.letter(13));
    addHdop(d, 8);
}

void readVtg(Decoding &d)
{
    // Knots come first, then km/h converted: 18.52 km/h gives 10 knots.
    addMotion(d, direction(d.in, 1), orElse(d.in.number(5), d.in.number(7) / kKilometresPerNm),
              fixOf(true, d.in.letter(9)));
}

void readZda(Decoding &d)
{
    // A missing year must be -1, not 0, because `addTime()` would read 0 as 2000. A missing month
    // or day is refused there as 0.
    addTime(d, d.in.integer(4).value_or(-1), d.in.integer(3).value_or(0), d.in.integer(2).value_or(0));
}

int datumCode(std::string_view name)
{
    constexpr std::pair<std::string_view, int> kDatums[] = {
        {"", kNoCode},
        {"W84", GnssDatumData::Wgs84},
        {"W72", GnssDatumData::Wgs72},
        {"S85", GnssDatumData::Sgs85},
        {"P90", GnssDatumData::Pz90},
        {"999", GnssDatumData::UserDefined},
        {"PUK", GnssDatumData::Sk42},
        {"S42", GnssDatumData::Sk42},
    };
    // An empty name finds its own row and means that none was given, while a name that is not
    // listed is reported as another datum.
    const auto *known = std::ranges::find(kDatums, name, &std::pair<std::string_view, int>::first);
    return known == std::end(kDatums) ? GnssDatumData::OtherDatum : known->second;
}

void readDtm(Decoding &d)
{
    auto &datum = d.add<GnssDatumData>();
    datum.localDatum = datumCode(d.in.field(1));
    datum.subdivision = d.in.letter(2);
    datum.latitudeOffset = signedBy(d.in, 3, 'N', 'S');
    datum.longitudeOffset = signedBy(d.in, 5, 'E', 'W');
    datum.altitudeOffset = float(within(d.in.number(7), -1e6, 1e6));
    datum.referenceDatum = datumCode(d.in.field(8));
}

void readGst(Decoding &d)
{
    // The first figure is the error of the ranges, not of the position, so it is only the last resort.
    const double ofAxes = std::hypot(magnitude(d.in, 6), magnitude(d.in, 7));
    // With one figure missing the result is missing too, so a pair counts only when complete: 3
    // and 4 give 5.
    const double ofEllipse = std::hypot(magnitude(d.in, 3), magnitude(d.in, 4));
    d.add<GnssDeviation>().rms = float(orElse(ofAxes, orElse(ofEllipse, magnitude(d.in, 2))));
}

CompassHeading &addHeading(Decoding &d, double degrees, Mode mode)
{
    auto &heading = d.add<CompassHeading>();
    // Must be set before `isValid()` is asked on the next line, as the record holds nothing else
    // yet.
    heading.modeIndicator = std::isnan(degrees) || !isUsableMode(mode) ? Mode::NotValid : mode;
    // Callers may pass a sum beyond the circle, such as 358 + 5, and leave its reduction to this
    // line.
    heading.heading = heading.isValid() ? angles::direction(degrees) : kMissing;
    return heading;
}

void addTrueHeading(Decoding &d, Mode mode)
{
    // An invalid heading is stored as well. It replaces the last good one, so HDG from the same
    // source gets through again at once instead of after `kTrueHeadingLifeMs`.
    d.memory.trueHeading = addHeading(d, direction(d.in, 1), mode).heading;
    d.memory.trueHeadingTimeMs = d.nowMs;
}

void readHdt(Decoding &d)
{
    addTrueHeading(d, Mode::Autonomous);
}

void readThs(Decoding &d)
{
    // Unlike a position without a mode letter, a heading without one is not trusted.
    addTrueHeading(d, d.in.letter(2) ? static_cast<Mode>(d.in.letter(2)) : Mode::NotValid);
}

void readHdg(Decoding &d)
{
    // Beside a gyro on the same port, the magnetic compass would make the heading jump to and fro.
    if (!std::isnan(d.recentTrueHeading()))
        return;
    // A missing deviation counts as zero, but a missing heading keeps the sum missing.
    const double magnetic = direction(d.in, 1) + orElse(easterly(d.in, 2), 0);
    const double variation = orElse(easterly(d.in, 4), d.variation);
    // Magnetic 100, deviation 2 W and variation 5 E give 103 true. The sentence's own variation
    // goes before the remembered one; with neither, the heading stays magnetic and is marked so.
    addHeading(d, magnetic + orElse(variation, 0), Mode::Autonomous).isMagnetic = std::isnan(variation);
}

void readRot(Decoding &d)
{
    // Without status 'A' the record is still added, with its rate missing.
    d.add<RateOfTurn>().rateOfTurn = d.in.letter(2) == 'A' ? d.in.number(1) : kMissing;
}

void readDbt(Decoding &d)
{
    auto &depth = d.add<EchoDepth>();
    depth.kind = EchoDepth::Kind::Dbt;
    depth.feet = magnitude(d.in, 1);
    depth.fathoms = magnitude(d.in, 5);
    // Metres as sent are preferred, then feet, then fathoms: 10 feet alone give 3.048 m.
    depth.metres = orElse(magnitude(d.in, 3), orElse(depth.feet * kMetresPerFoot, depth.fathoms * kMetresPerFathom));

    // Depth display and depth alarms work from DPT until they are set otherwise, and many sounders know only DBT.
    d.memory.firstDbtTimeMs = d.memory.firstDbtTimeMs.value_or(d.nowMs);
    // With the first DBT at 20000 ms, each DBT from 25000 on also yields a DPT record, until a
    // real DPT is accepted from this source. A DPT with a bad checksum does not end this, as its
    // memory is discarded.
    if (!d.memory.hasSentDpt && d.nowMs - *d.memory.firstDbtTimeMs >= kDptWaitMs) {
        auto &standIn = d.add<EchoDepth>();
        standIn.kind = EchoDepth::Kind::Dpt;
        standIn.depth = depth.metres;
        standIn.offset = 0;
    }
}

void readDpt(Decoding &d)
{
    auto &depth = d.add<EchoDepth>();
    depth.kind = EchoDepth::Kind::Dpt;
    depth.depth = magnitude(d.in, 1);
    // Taken without a range check, because the offset may rightly be negative.
    depth.offset = d.in.number(2);
    depth.range = magnitude(d.in, 3);
    d.memory.hasSentDpt = true;
}

void readMtw(Decoding &d)
{
    d.add<EchoWaterTemperature>().temperature = d.in.number(1);
}

void addWaterSpeed(Decoding &d, double speedKn, double course)
{
    auto &record = d.add<SpeedTroughWater>();
    record.speed = speedKn;
    record.course = course;
    // The speed alone decides: a log without a heading still gives a valid speed with its course
    // missing.
    record.valid = !std::isnan(speedKn);
}

void readVhw(Decoding &d)
{
    addWaterSpeed(d, orElse(speed(d.in, 5), speed(d.in, 7) / kKilometresPerNm), direction(d.in, 1));
}

void readVbw(Decoding &d)
{
    const double ahead = d.in.letter(3) == 'A' ? speed(d.in, 1) : kMissing;
    // The angle between the bow and the movement through the water. A missing transverse speed
    // counts as none, but without a valid speed ahead there is no angle.
    const double leeway = angles::Velocity{ahead, orElse(speed(d.in, 2), 0)}.course();
    // The leeway is relative to the bow and needs a recent true heading from the same source to
    // become a course. The speed passed on is the one ahead, not the length of the vector.
    addWaterSpeed(d, ahead, angles::direction(d.recentTrueHeading() + leeway));
}

void addWind(Decoding &d, AnemometerData::WindType type, double angle, double speed, char unit, bool isValid)
{
    using Unit = AnemometerData::SpeedUnit;
    constexpr double kKnotsPerMileAnHour = 0.868976;

    auto &wind = d.add<AnemometerData>();
    wind.windType = type;
    wind.windAngle = float(angle);
    // Miles an hour are converted here and then labelled as knots below: 10 become about 8.69. The
    // other units are passed on unconverted with their own label.
    wind.windSpeed = float(unit == 'S' ? speed * kKnotsPerMileAnHour : speed);
    wind.speedUnit = unit == 'M' ? Unit::MetresPerSecond : unit == 'K' ? Unit::KilometresPerHour : Unit::Knots;
    wind.valid = isValid && !std::isnan(angle) && !std::isnan(speed);
}

void readMwv(Decoding &d)
{
    using Type = AnemometerData::WindType;
    // Without a known reference the angle has no meaning, so no record is added at all.
    if (const char reference = d.in.letter(2); reference == 'R' || reference == 'T') {
        // Only an explicit 'V' makes the wind invalid: the table admits four fields, so the status
        // may be absent.
        addWind(d, reference == 'R' ? Type::Relative : Type::Theoretical, direction(d.in, 1), magnitude(d.in, 3),
                d.in.letter(4), d.in.letter(5) != 'V');
    }
}

void readMwd(Decoding &d)
{
    using Type = AnemometerData::WindType;
    const double magnetic = direction(d.in, 3);
    // The true direction is preferred, then the magnetic one corrected by the remembered
    // variation. If that is missing too, the magnetic direction is passed on under its own type.
    const double fromNorth = orElse(direction(d.in, 1), angles::direction(magnetic + d.variation));
    const bool hasKnots = !std::isnan(magnitude(d.in, 5));
    addWind(d, std::isnan(fromNorth) ? Type::Magnetic : Type::True, orElse(fromNorth, magnetic),
            magnitude(d.in, hasKnots ? 5 : 7), hasKnots ? 'N' : 'M', true);
}

/// A DSC address is the MMSI with a zero after it.
std::uint64_t dscAddress(const Sentence &in, int index)
{
    // Only the first nine digits are read: 1234567890 gives 123456789.
    const auto mmsi = parseInteger(in.field(index).substr(0, 9));
    return mmsi && *mmsi >= 0 ? std::uint64_t(*mmsi) : kNoMmsi;
}

void addPositionReport(Decoding &d, const DistressInfo &call)
{
    // The digits of an unknown position give 99 degrees and 99 minutes here, which is out of range
    // and so becomes missing; the same holds for the longitude.
    const double latitude = within(call.latitudeDegrees + call.latitudeMinutes / 60.0, 0, 90);
    const double longitude = within(call.longitudeDegrees + call.longitudeMinutes / 60.0, 0, 180);
    auto &report = d.add<UswRadioTargetInfo>();
    report.mmsi = call.mmsi;
    // In the quadrant, 2 stands for south and 1 for west, so 0 is north-east and 3 south-west.
    report.latitude = call.quadrant & 2 ? -latitude : latitude;
    report.longitude = call.quadrant & 1 ? -longitude : longitude;
    // A copy is kept so that `readDse()` can refine the position once the expansion arrives.
    if (call.hasExpansion)
        d.memory.reportAwaitingExpansion = report;
}

void readDsc(Decoding &d)
{
    constexpr std::int64_t kUnknownPosition = 9'999'999'999;
    constexpr int kUndesignatedDistress = 7;
    constexpr std::string_view kPositionTelecommand = "21";

    DistressInfo call;
    call.mmsi = dscAddress(d.in, 2);
    if (call.mmsi == kNoMmsi)
        return;
    call.formatSpecifier = d.in.field(1);
    call.hasExpansion = d.in.letter(11) == 'E';
    // The same field holds the nature of a distress and the telecommand of other calls. A missing
    // or unreadable one counts as undesignated distress.
    call.nature = int(orElse(within(d.in.number(4), 0, 99), kUndesignatedDistress));

    // The quadrant, "ddmm" and "dddmm".
    std::int64_t digits = d.in.integer(6).value_or(-1);
    // The length is checked on the text, since the number loses the leading zeros of a
    // north-eastern position.
    if (d.in.field(6).size() != 10 || digits < 0)
        digits = kUnknownPosition;
    // For 1234512234 the quadrant is 1, the latitude 23 degrees 45 minutes and the longitude 122
    // degrees 34 minutes, so 23°45'N 122°34'W.
    call.quadrant = int(digits / 1'000'000'000);
    call.latitudeDegrees = int(digits / 10'000'000 % 100);
    call.latitudeMinutes = int(digits / 100'000 % 100);
    call.longitudeDegrees = int(digits / 100 % 1000);
    call.longitudeMinutes = int(digits % 100);

    // A new call ends the wait for the previous one's expansion, so that an expansion never
    // refines an outdated report.
    d.memory.reportAwaitingExpansion.reset();
    // Format "12" is a distress call and stays one, whatever field 4 holds.
    if (call.formatSpecifier != "12" && d.in.field(4) == kPositionTelecommand)
        addPositionReport(d, call);
    else
        d.add<DistressInfo>() = call;
}

/// The data that an expansion holds under a code, when it has the expected number of digits.
std::optional<std::int64_t> expansionData(const Sentence &in, std::string_view code, std::size_t digits)
{
    // Codes and data alternate from field 5 on. `index` stops before the last field, so a code
    // without data is not read.
    for (int index = 5; index < in.fieldCount(); index += 2) {
        // The sign test also refuses text that is no number. An entry of the wrong length is
        // skipped and the search goes on.
        if (in.field(index) == code && in.field(index + 1).size() == digits && in.number(index + 1) >= 0)
            return in.integer(index + 1);
    }
    return std::nullopt;
}

void readDse(Decoding &d)
{
    constexpr int kFractionsPerMinute = 10'000;
    const std::uint64_t mmsi = dscAddress(d.in, 4);
    const std::int64_t fractions = expansionData(d.in, "00", 8).value_or(0);
    // The eight digits are two groups of four, in ten-thousandths of a minute: 12345678 gives 1234
    // for the latitude and 5678 for the longitude. Without them both are 0 and the position stays
    // as the call gave it.
    const auto latitudeFraction = int(fractions / kFractionsPerMinute);
    const auto longitudeFraction = int(fractions % kFractionsPerMinute);

    // Only the station whose report is awaited may refine it. Any other expansion is passed on as
    // a record of its own.
    if (!d.memory.reportAwaitingExpansion || d.memory.reportAwaitingExpansion->mmsi != mmsi) {
        auto &expansion = d.add<DistressAdditionalInfo>();
        expansion.mmsi = mmsi;
        expansion.latitudeFraction = latitudeFraction;
        expansion.longitudeFraction = longitudeFraction;
        return;
    }

    const auto tenths = [&](std::string_view code) {
        const auto value = expansionData(d.in, code, 4);
        return value ? double(*value) / 10 : kMissing;
    };
    // The remembered report itself stays unchanged, so a repeated expansion starts again from the
    // call's position instead of adding its fractions twice.
    auto &report = d.add<UswRadioTargetInfo>() = *d.memory.reportAwaitingExpansion;
    // The fraction must lead away from the equator: 6000 is 0.6 minutes or 0.01 degrees, so -10.5
    // becomes -10.51. `copysign` also sees the sign of -0.0, which a southern latitude of zero
    // has.
    report.latitude += std::copysign(latitudeFraction / 60.0 / kFractionsPerMinute, report.latitude);
    report.longitude += std::copysign(longitudeFraction / 60.0 / kFractionsPerMinute, report.longitude);
    report.sog = tenths("02");
    report.cog = within(tenths("03"), 0, 360);
}

void readRrt(Decoding &d)
{
    auto &report = d.add<RouteSentenceRRT>();
    report.routeStatus = d.in.letter(1);
    // Unescaping must come after the split into fields, or an escaped comma in a name would be
    // taken for a separator.
    report.routeName = seacommon::nmea::unescapeText(d.in.field(2));
    report.routeVersion = seacommon::nmea::unescapeText(d.in.field(3));
    report.waypoint = seacommon::nmea::unescapeText(d.in.field(4));
    report.transferStatus = d.in.letter(5);
    report.intendedAppStatus = d.in.letter(6);
}

// For sentences whose content is not decoded here: the record's type tells what it is, and
// `decode()` adds the text.
template <typename Record>
void passOn(Decoding &d)
{
    d.add<Record>();
}

struct Reader {
    std::string_view formatter;
    int leastFields;                        ///< fewer mean that the sentence was cut off
    SentenceDecoder::MainRecord mainRecord; ///< whenever it gives one
    void (*read)(Decoding &);
};

// A reader may look past `leastFields`, as `readGll()` does for its mode, so it must cope with
// those fields being absent.
constexpr Reader kReaders[] = {
    {"VDM", 6, {SensorType::Ais, SensorDatatype::AisTarget}, passOn<AisTargetSentence>},
    {"VDO", 6, {SensorType::Ais, SensorDatatype::AisOwnShip}, passOn<AisOwnShipSentence>},
    {"GGA", 12, {SensorType::Position, SensorDatatype::LatLon}, readGga},
    {"GLL", 6, {SensorType::Position, SensorDatatype::LatLon}, readGll},
    {"RMC", 11, {SensorType::Position, SensorDatatype::LatLon, true}, readRmc},
    {"GNS", 12, {SensorType::Position, SensorDatatype::LatLon}, readGns},
    {"VTG", 8, {SensorType::Position, SensorDatatype::CogSog}, readVtg},
    {"ZDA", 4, {SensorType::Position, SensorDatatype::DateTime}, readZda},
    {"DTM", 1, {SensorType::Position, SensorDatatype::Datum}, readDtm},
    {"GST", 7, {SensorType::Position, SensorDatatype::Deviation}, readGst},
    {"HDT", 2, {SensorType::Heading, SensorDatatype::Heading}, readHdt},
    {"THS", 2, {SensorType::Heading, SensorDatatype::Heading}, readThs},
    {"HDG", 5, {SensorType::Heading, SensorDatatype::Heading}, readHdg},
    {"ROT", 2, {SensorType::Heading, SensorDatatype::RateOfTurn}, readRot},
    {"DBT", 6, {SensorType::EchoSounder, SensorDatatype::Depth}, readDbt},
    {"DPT", 2, {SensorType::EchoSounder, SensorDatatype::Depth}, readDpt},
    {"MTW", 2, {SensorType::EchoSounder, SensorDatatype::WaterTemperature}, readMtw},
    {"VHW", 6, {SensorType::SpeedLog, SensorDatatype::SpeedThroughWater}, readVhw},
    {"VBW", 3, {SensorType::SpeedLog, SensorDatatype::SpeedThroughWater}, readVbw},
    {"MWV", 4, {SensorType::Weather, SensorDatatype::Anemometer}, readMwv},
    {"MWD", 6, {SensorType::Weather, SensorDatatype::Anemometer}, readMwd},
    {"TTM", 12, {SensorType::Arpa, SensorDatatype::ArpaTtm}, passOn<ARPASentenceTTM>},
    {"TTD", 5, {SensorType::Arpa, SensorDatatype::ArpaTtd}, passOn<ARPASentenceTTD>},
    {"TLB", 2, {SensorType::Arpa, SensorDatatype::ArpaTlb}, passOn<ARPASentenceTLB>},
    {"TLL", 5, {SensorType::Arpa, SensorDatatype::ArpaTll}, passOn<ARPASentenceTLL>},
    {"DSC", 10, {SensorType::RadioStation, SensorDatatype::Distress}, readDsc},
    {"DSE", 6, {SensorType::RadioStation, SensorDatatype::DistressAdditional}, readDse},
    {"RRT", 6, {SensorType::Route, SensorDatatype::RouteTransfer}, readRrt},
};

// Null both for an unknown formatter and for a sentence that was cut off; otherwise it points into
// the static table.
const Reader *readerOf(const Sentence &sentence)
{
    const auto *reader = std::ranges::find(kReaders, sentence.formatter(), &Reader::formatter);
    return reader == std::end(kReaders) || sentence.fieldCount() < reader->leastFields ? nullptr : reader;
}

} // namespace

// Needs neither source nor memory, so it can be asked before decoding. It tells what the sentence
// may give: `decode()` can still return nothing, as for HDG beside a gyro.
std::optional<SentenceDecoder::MainRecord> SentenceDecoder::mainRecord(const Sentence &sentence)
{
    const Reader *reader = readerOf(sentence);
    return reader ? std::optional(reader->mainRecord) : std::nullopt;
}

SensorRecords SentenceDecoder::decode(const Sentence &sentence, const std::string &source, std::int64_t nowMs)
{
    const Reader *reader = readerOf(sentence);
    if (!reader)
        return {};

    const auto remembered = m_memories.find(source);
    const bool isRemembered = remembered != m_memories.end();
    // Copied, not referenced, so that a damaged sentence can be undone by simply not storing the
    // copy.
    Memory memory = isRemembered ? remembered->second : Memory{};
    double variation = m_variation;
    Decoding decoding{sentence, memory, variation, nowMs};
    reader->read(decoding);

    // A damaged sentence is passed on, flagged, but must leave no trace in later ones.
    if (sentence.checksum() != Sentence::Checksum::Bad) {
        // Once the limit is reached, a new source is still decoded, but each time with an empty
        // memory; known sources go on being updated.
        if (isRemembered || m_memories.size() < kMostMemories)
            m_memories[source] = std::move(memory);
        m_variation = variation;
    }
    for (const auto &record : decoding.records) {
        record->sentence = sentence.text();
        // A sentence without a checksum is marked as neither having one nor being valid, yet it
        // does update the memory above.
        record->hasChecksum = sentence.checksum() != Sentence::Checksum::Absent;
        record->isChecksumValid = sentence.checksum() == Sentence::Checksum::Good;
    }
    // A member is not moved implicitly on return, so without `std::move` the list would be copied.
    return std::move(decoding.records);
}

} // namespace host
