/*
 * Turns the raw video of one antenna turn into a cleaned sweep, a picture and a list of echo
 * positions. filtered() sets everything below a threshold to zero, and findSpots() relies on that,
 * since it takes any sample above zero as part of an echo. correlated() weakens what the previous
 * sweep did not show, and scanConverted() maps spokes and samples to pixels. None of them changes
 * the caller's sweep.
 */
#include "host/radar/Sweep.h"

#include "host/engine/geo/Geodesy.h"

#include <QtMath>

#include <algorithm>
#include <array>

namespace host::radar {
namespace {

constexpr int kPictureSize = 2 * Sweep::kSamples;
constexpr double kSeaClutterReachM = 600;
// What each control takes off an echo's strength when it is at its end.
constexpr double kGainSpan = 130;
constexpr double kSeaSpan = 260;
/// The rain filter takes away what an echo shares with the one so many samples before it, which leaves only edges.
constexpr int kRainLag = 6;
constexpr int kAmplification = 2;
constexpr int kMinSpotSamples = 6;

/// For each pixel of the picture, its place in the video, or -1 beyond the range.
std::vector<int> makeScanTable()
{
    std::vector<int> table;
    table.reserve(kPictureSize * kPictureSize);
    for (int row = 0; row < kPictureSize; ++row) {
        for (int column = 0; column < kPictureSize; ++column) {
            // Measured from the centre of the pixel to the antenna, which lies on the corner
            // between the four middle pixels. Row 0, column 512 is 0.5 east and 511.5 north, hence
            // sample 511 of spoke 0; the corner pixels are about 723 away and get -1.
            const double east = column + 0.5 - Sweep::kSamples;
            const double north = Sweep::kSamples - row - 0.5;
            const int sample = int(std::sqrt(east * east + north * north));
            const int spoke = Sweep::spokeAt(qRadiansToDegrees(std::atan2(east, north)));
            table.push_back(sample < Sweep::kSamples ? spoke * Sweep::kSamples + sample : -1);
        }
    }
    return table;
}

/// Touching samples. Its spokes are counted on past north, so that a spot may lie across it.
struct Blob {
    QRect bounds; ///< x: samples, y: spokes
    QPointF weightedSum;
    double weight = 0;
    int samples = 0;
};

/// Erases the blob from the video.
Blob takeBlob(Sweep &sweep, QPoint start)
{
    Blob blob;
    // A list of open places instead of recursion, since a large echo could exhaust the stack.
    std::vector<QPoint> open{start};
    while (!open.empty()) {
        const QPoint at = open.back();
        open.pop_back();
        if (at.x() < 0 || at.x() >= Sweep::kSamples)
            continue;
        // Only the access wraps round; `at.y()` keeps counting. An echo on spokes 0 and 1023 is
        // held as 0 and -1, so its middle is -0.5 and not 511.5.
        const int spoke = (at.y() % Sweep::kSpokes + Sweep::kSpokes) % Sweep::kSpokes;
        // Zeroing the sample marks it as visited, which is what ends the search.
        const int strength = std::exchange(sweep.spoke(spoke)[at.x()], 0);
        if (strength == 0)
            continue;
        blob.bounds |= QRect(at, at);
        blob.weightedSum += QPointF(at) * strength;
        blob.weight += strength;
        ++blob.samples;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            open.push_back(at + step);
    }
    return blob;
}

} // namespace

double Sweep::metresPerSample() const
{
    return rangeNm * geodesy::kMetresPerNm / kSamples;
}

int Sweep::spokeAt(double bearingDeg)
{
    // Wraps after rounding, as 359.9 degrees rounds to 1024, which is spoke 0. The second step is
    // for negative bearings: -90 gives -256, then 768.
    return (qRound(bearingDeg / 360 * kSpokes) % kSpokes + kSpokes) % kSpokes;
}

double seaClutterShare(double distanceM)
{
    return std::exp(-distanceM / kSeaClutterReachM);
}

Sweep filtered(const Sweep &raw, const VideoFilter &filter)
{
    // The threshold depends on distance alone, so it is worked out once for all spokes. With gain
    // 60 and no sea filter or STC it is 130 * 40 / 100 = 52, and an echo of 80 comes out as (80 -
    // 52) * 2 = 56.
    std::array<int, Sweep::kSamples> thresholds{};
    for (int sample = 0; sample < Sweep::kSamples; ++sample) {
        const double distanceM = sample * raw.metresPerSample();
        const double level = kGainSpan * (100 - filter.gain) + kSeaSpan * filter.sea * seaClutterShare(distanceM);
        const double stc = distanceM < filter.stcReachM ? filter.stcLevel * (1 - distanceM / filter.stcReachM) : 0;
        // No sample exceeds UCHAR_MAX, so nothing in the dead zone passes.
        thresholds[sample] = distanceM < filter.deadZoneM ? UCHAR_MAX : std::max(0, int(level / 100 + stc));
    }
    const int rainPercent = int(filter.rain);

    Sweep result{raw.antenna, raw.rangeNm};
    for (int spoke = 0; spoke < Sweep::kSpokes; ++spoke) {
        const uchar *in = raw.spoke(spoke);
        const uchar *previous = raw.spoke((spoke + Sweep::kSpokes - 1) % Sweep::kSpokes);
        const int *threshold = thresholds.data();
        uchar *out = result.spoke(spoke);
        for (int sample = 0; sample < Sweep::kSamples; ++sample) {
            int strength = in[sample] - threshold[sample];
            // Another radar's pulses do not repeat from one spoke to the next.
            if (strength <= 0 || (filter.rejectsInterference && previous[sample] <= threshold[sample] / 2))
                continue;
            if (sample >= kRainLag)
                strength -= in[sample - kRainLag] * rainPercent / 100;
            out[sample] = std::clamp(strength * kAmplification, 0, UCHAR_MAX);
        }
    }
    return result;
}

Sweep correlated(const Sweep &current, const Sweep &previous, double percent)
{
    // At another range the same index is another distance, so the sweeps cannot be compared. A
    // default Sweep, with its range of 0, is likewise passed over.
    if (percent <= 0 || previous.video.size() != current.video.size() || previous.rangeNm != current.rangeNm)
        return current;
    const int share = int(std::min(percent, 100.0));
    Sweep result = current;
    auto *out = reinterpret_cast<uchar *>(result.video.data());
    const auto *before = reinterpret_cast<const uchar *>(previous.video.constData());
    for (qsizetype index = 0; index < result.video.size(); ++index) {
        // An echo of 200 that was 40 before lacks 160; at 50 percent it drops to 120, at 100
        // percent to 40. Echoes that grew weaker are left as they are.
        if (const int lacking = out[index] - before[index]; lacking > 0)
            out[index] = uchar(out[index] - lacking * share / 100);
    }
    return result;
}

QImage scanConverted(const Sweep &sweep)
{
    static const std::vector<int> table = makeScanTable();
    QImage picture(kPictureSize, kPictureSize, QImage::Format_Indexed8);
    const uchar *video = sweep.spoke(0);
    const int *place = table.data();
    // Runs through the image as one block, which holds because the width of 1024 bytes is a
    // multiple of 4 and QImage adds no padding to the rows.
    for (uchar *pixel = picture.bits(), *end = pixel + table.size(); pixel != end; ++pixel, ++place)
        *pixel = *place < 0 ? 0 : video[*place];
    return picture;
}

std::vector<QGeoCoordinate> findSpots(Sweep sweep, double maxLengthM, double beamWidthDeg)
{
    // How many spokes an echo may span at a distance: the beam, and a vessel of the greatest length across it.
    const auto widestSpokes = [&](int sample) {
        // Example: 400 m seen across at 2000 m fills 11.4 degrees; with a beam of 1.2 that is 35.9
        // spokes, rounded up to 36, plus one.
        const double distanceM = std::max(sample, 1) * sweep.metresPerSample();
        const double acrossDeg = qRadiansToDegrees(2 * std::atan(maxLengthM / 2 / distanceM));
        return int(std::ceil((std::max(beamWidthDeg, 0.0) + acrossDeg) / 360 * Sweep::kSpokes)) + 1;
    };
    std::vector<QGeoCoordinate> spots;
    for (int spoke = 0; spoke < Sweep::kSpokes; ++spoke) {
        const uchar *line = sweep.spoke(spoke);
        for (int sample = 0; sample < Sweep::kSamples; ++sample) {
            if (line[sample] == 0)
                continue;
            // Erases from the function's own copy, so the loop does not meet the same echo again.
            // Rejected echoes are gone too.
            const Blob blob = takeBlob(sweep, {sample, spoke});
            if (blob.samples < kMinSpotSamples || blob.bounds.height() > widestSpokes(blob.bounds.left()) ||
                blob.bounds.width() * sweep.metresPerSample() > maxLengthM)
                continue;
            // Weighted by strength, so a faint fringe hardly shifts the position.
            const QPointF middle = blob.weightedSum / blob.weight;
            // A sample covers the distance from its index to the next, hence the half; a spoke's
            // index is already its middle.
            spots.push_back(geodesy::rhumbLinePoint(sweep.antenna, middle.y() * 360 / Sweep::kSpokes,
                                                    (middle.x() + 0.5) * sweep.rangeNm / Sweep::kSamples));
        }
    }
    return spots;
}

} // namespace host::radar
