#pragma once

#include <QString>
#include <QStringList>

/// Unit conversions and the text form of coordinates. Stateless; any thread.
namespace ecsUtils {

inline constexpr double kKmPerNm = 1.852;
inline constexpr double kMetersPerNm = 1852.0;
inline constexpr double kCablesPerMeter = 0.00539956803;
inline constexpr double kGeoIntPerDegree = 3'600'000.0;

// clang-format off
constexpr double convertNmToKm(double nm) { return nm * kKmPerNm; }
constexpr double convertKmToNm(double km) { return km / kKmPerNm; }
constexpr double convertNmToM(double nm) { return nm * kMetersPerNm; }
constexpr double convertMetersToNm(double meters) { return meters / kMetersPerNm; }
constexpr double convertKabToMeters(double cables) { return cables / kCablesPerMeter; }
constexpr double convertMetersToKab(double meters) { return meters * kCablesPerMeter; }
constexpr double convertMetersToFt(double meters) { return meters * 3.28084; }
constexpr double convertFeetsToMeters(double feet) { return feet * 0.3048; }
constexpr double convertFathomToFeets(double fathoms) { return fathoms * 6; }
constexpr double convertFathomToMeters(double fathoms) { return convertFeetsToMeters(convertFathomToFeets(fathoms)); }
constexpr double convertCentimetersToMeters(double cm) { return cm / 100; }
constexpr double convertCentimetersToFeets(double cm) { return convertMetersToFt(convertCentimetersToMeters(cm)); }
constexpr double convertKmToMeters(double km) { return km * 1000; }
constexpr double convertKmToFeets(double km) { return convertMetersToFt(convertKmToMeters(km)); }
constexpr double convertKnToKmH(double knots) { return knots * kKmPerNm; }

/// The integer form of a coordinate counts milli-arc-seconds.
constexpr int degreesToGeoInt(double degrees) { return static_cast<int>(degrees * kGeoIntPerDegree); }
constexpr double geoIntToDegrees(int geoInt) { return geoInt / kGeoIntPerDegree; }
// clang-format on

/// Into [-180, 180], by one turn at the most.
double normalizeAngle180(double degrees);
/// Into [0, 360), by one turn at the most.
double normalizeAngle(double degrees);

/// 59°30.000'N, rounded toward minus infinity; "N/D" for what is no coordinate.
QString latToStr(double latitude);
/// 030°30.000'E, likewise.
QString lonToStr(double longitude);
/// The reverse of `latToStr`; 0 for a text that does not parse.
double strToLat(const QString &text);
double strToLon(const QString &text);

/// The root paths of the removable media, without the workstation's own cards. Walks every file on them.
QStringList getAvaliableFlashes();
/// The root paths of the removable media, cards and all. Reads no medium, so it can be asked often.
QStringList getConnectedMedia();

} // namespace ecsUtils
