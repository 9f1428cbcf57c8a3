/*
 * Brings angles into range, writes coordinates as text and reads them back, and lists the
 * removable media. Latitude and longitude share one pair of helpers and differ only in the Axis
 * handed to them. Both media lists start from the same root paths; the one without cards then
 * searches each medium for marker files, which makes it the slow one.
 */
#include "core/ecsUtils.h"

#include "platform/support/SystemPaths.h"

#include <QDirIterator>
#include <QObject>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>

namespace ecsUtils {
namespace {

/// What tells a latitude from a longitude. The letters are not translated, because the editors compare them.
struct Axis {
    int limitDegrees;
    int degreeDigits;
    QChar positive;
    QChar negative;
};

constexpr Axis kLatitude{90, 2, u'N', u'S'};
constexpr Axis kLongitude{180, 3, u'E', u'W'};
constexpr QChar kDegreeSign = u'°';
constexpr double kStepsPerDegree = 100000;
constexpr double kLastMinute = 59.999;

QString coordinateToText(double degrees, const Axis &axis)
{
    // Cutting to five decimals keeps the printed minutes below 60.000: the largest fraction,
    // 0.99999, gives 59.9994 and prints as 59.999.
    const double rounded = std::floor(degrees * kStepsPerDegree) / kStepsPerDegree;
    const double magnitude = std::abs(rounded);
    if (!std::isfinite(rounded) || magnitude > axis.limitDegrees)
        return QObject::tr("N/D");

    // The limit itself is written just short of it: 90 becomes 89°59.999'N, so it does not read
    // back as exactly 90.
    const bool atLimit = qFuzzyCompare(magnitude, axis.limitDegrees);
    const int whole = atLimit ? axis.limitDegrees - 1 : static_cast<int>(magnitude);
    const double minutes = atLimit ? kLastMinute : (magnitude - whole) * 60;
    return QStringLiteral("%1°%2'%3")
        .arg(whole, axis.degreeDigits, 10, QLatin1Char('0'))
        .arg(minutes, 6, 'f', 3, QLatin1Char('0'))
        .arg(rounded >= 0 ? axis.positive : axis.negative);
}

double textToCoordinate(const QString &text, const Axis &axis)
{
    // Drops the minute sign and the letter, so 59°30.000'N splits into 59 and 30.000 and gives
    // 59.5. Without a degree sign there is no second part, and the parse fails.
    const QStringList parts = text.left(std::max(0, text.size() - 2)).split(kDegreeSign);
    bool hasDegrees = false;
    bool hasMinutes = false;
    const double degrees = parts.value(0).toDouble(&hasDegrees);
    const double minutes = parts.value(1).toDouble(&hasMinutes);
    if (!hasDegrees || !hasMinutes)
        return 0;

    const double magnitude = std::min<double>(degrees + minutes / 60, axis.limitDegrees);
    // An empty text has already returned 0, so there is a last character to read.
    return text.back() == axis.negative ? -magnitude : magnitude;
}

QStringList mediaRoots()
{
    QStringList roots;
    if (support::mediaAreFolders()) {
        for (const QFileInfo &folder : QDir(support::mediaRoot()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            roots << folder.absoluteFilePath();
        return roots;
    }
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // The added slashes make the prefix end at a whole folder name: /media takes /media/usb,
        // but not /media2/usb.
        if ((volume.rootPath() + u'/').startsWith(support::mediaRoot() + u'/'))
            roots << volume.rootPath();
    }
    return roots;
}

bool isWorkstationCard(const QString &root)
{
    // A card must hold both names, in whatever folders. The set counts a repeated name once, so
    // two copies of one marker do not pass for the pair.
    const QStringList markers = {"DRAVEL_IO.CRD", "TESSALY_IO.CRD"};
    QSet<QString> found;
    for (QDirIterator file(root, markers, QDir::Files | QDir::CaseSensitive, QDirIterator::Subdirectories);
         file.hasNext();) {
        file.next();
        found << file.fileName();
    }
    return found.size() == markers.size();
}

} // namespace

double normalizeAngle180(double degrees)
{
    // 270 becomes -90, while 180 and -180 stay as they are.
    if (degrees > 180)
        degrees -= 360;
    return degrees < -180 ? degrees + 360 : degrees;
}

double normalizeAngle(double degrees)
{
    if (degrees >= 360)
        degrees -= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

QString latToStr(double latitude)
{
    return coordinateToText(latitude, kLatitude);
}

QString lonToStr(double longitude)
{
    return coordinateToText(longitude, kLongitude);
}

double strToLat(const QString &text)
{
    return textToCoordinate(text, kLatitude);
}

double strToLon(const QString &text)
{
    return textToCoordinate(text, kLongitude);
}

QStringList getConnectedMedia()
{
    return mediaRoots();
}

QStringList getAvaliableFlashes()
{
    QStringList roots = mediaRoots();
    roots.erase(std::remove_if(roots.begin(), roots.end(), isWorkstationCard), roots.end());
    return roots;
}

} // namespace ecsUtils
