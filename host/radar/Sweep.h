#pragma once

#include <QByteArray>
#include <QGeoCoordinate>
#include <QImage>

#include <vector>

namespace host::radar {

/// The video of one turn of the antenna: spokes clockwise from north, each a line of echo strengths outwards.
struct Sweep {
    static constexpr int kSpokes = 1024;
    static constexpr int kSamples = 512;

    QGeoCoordinate antenna;
    double rangeNm = 0;
    QByteArray video = QByteArray(kSpokes * kSamples, 0);

    const uchar *spoke(int index) const { return reinterpret_cast<const uchar *>(video.data()) + index * kSamples; }
    uchar *spoke(int index) { return reinterpret_cast<uchar *>(video.data()) + index * kSamples; }
    double metresPerSample() const;
    /// The spoke that points along a true bearing.
    static int spokeAt(double bearingDeg);
};

/// The receiver's controls, each from 0 to 100.
struct VideoFilter {
    double gain = 0;
    double sea = 0;
    double rain = 0;
    bool rejectsInterference = false;
    /// Nothing is shown nearer than this.
    double deadZoneM = 0;
    /// Sensitivity time control: near echoes need this much more strength (less, when negative), falling off
    /// evenly to nothing at `stcReachM`.
    double stcLevel = 0;
    double stcReachM = 0;
};

/// How strong the return of the waves is at a distance, from 1 at the antenna towards 0.
double seaClutterShare(double distanceM);

Sweep filtered(const Sweep &raw, const VideoFilter &filter);
/// Scan-to-scan correlation, from 0 to 100: how much of what the last scan lacked is taken away from an echo, so
/// that clutter, which moves from scan to scan, fades and what stays in place remains.
Sweep correlated(const Sweep &current, const Sweep &previous, double percent);
/// The video as an indexed square image, north up.
QImage scanConverted(const Sweep &sweep);

/// The middles of the separate echoes that may be a vessel or a buoy: not specks, no deeper than `maxLengthM`, and no
/// wider than the beam (`beamWidthDeg`) and such a vessel across it.
std::vector<QGeoCoordinate> findSpots(Sweep sweep, double maxLengthM, double beamWidthDeg);

} // namespace host::radar
