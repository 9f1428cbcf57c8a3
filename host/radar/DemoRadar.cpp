/*
 * Builds one antenna turn of raw radar video out of charts, vessels and a demo scene. The
 * reflectors are first painted into a north-up picture around the antenna, which is then read
 * outwards along each spoke into the sweep. The later steps alter that sweep in place, and their
 * order matters: the beam widens echoes before clutter is added, so that the speckle stays fine,
 * and sectors are blanked last, so that nothing fills them again. Nothing is kept between calls,
 * and the speckle depends on the given time alone.
 */
#include "host/radar/DemoRadar.h"

#include "host/engine/chart/Shape.h"
#include "host/engine/geo/Geodesy.h"
#include "host/engine/geo/Viewport.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <array>

namespace host::radar {
namespace {

using enum RadarKeys::E_RadarSettings;

// Strengths of returns, up to 255.
constexpr int kLand = 215;
constexpr int kHardTarget = 255;
constexpr int kNoise = 42;
constexpr int kCalmSea = 105;
constexpr int kRoughSea = 230;
constexpr int kShower = 105;
constexpr int kInterference = 190;
constexpr int kInterferenceEverySpokes = 37;

/// Land fades to a third over this depth behind the first shore, and shades what lies beyond.
constexpr double kLandDepthM = 450;
// A radius, added to a vessel's size too, so that small objects far out still cover a pixel or so.
constexpr double kSmallestEchoPx = 1.6;
constexpr double kMetresPerDegree = 60 * geodesy::kMetresPerNm;

/// Fast, and good enough for speckle.
class Speckle
{
public:
    // The lowest bit is forced on because a state of zero would stay zero through all the shifts
    // of next().
    explicit Speckle(qint64 seed) : m_state(quint32(seed) * 2654435761U | 1) {}

    /// Four independent bytes.
    quint32 next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }

private:
    quint32 m_state;
};

// Objects outside this list, apart from land, are left off the map altogether.
bool isHardTarget(ObjectClass objectClass)
{
    using enum ObjectClass;
    static constexpr std::array kClasses{BCNCAR, BCNISD, BCNLAT, BCNSPP, BOYCAR, BOYISD, BOYLAT,
                                         BOYSAW, BOYSPP, BRIDGE, OFSPLF, PILPNT, PONTON, SLCONS};
    return std::ranges::find(kClasses, objectClass) != kClasses.end();
}

QColor grey(int strength)
{
    // All three channels are equal, so receiveEchoes can read a strength back from the lowest byte
    // of a pixel.
    return {strength, strength, strength};
}

/// A plan of how strongly each place around the antenna reflects, north up, a pixel to a sample.
class ReflectorMap
{
public:
    // The members are initialised in the order of their declaration, and the scales build on the
    // antenna and on each other, so that order must stay. The image is twice kSamples wide and
    // high, which puts the antenna in the middle and the full range at the edges.
    explicit ReflectorMap(const Sweep &sweep)
        : m_antenna(sweep.antenna),
          m_origin(mercator::project(geodesy::lonLat(m_antenna))),
          m_metresPerPixel(sweep.metresPerSample()),
          m_mercatorPerPixel(m_metresPerPixel * mercator::stretch(m_antenna.latitude())),
          m_image(2 * Sweep::kSamples, 2 * Sweep::kSamples, QImage::Format_RGB32)
    {
        m_image.fill(Qt::black);
        m_painter.begin(&m_image);
        // From here on, painting coordinates count from the antenna, as pixelOf() returns them.
        m_painter.translate(Sweep::kSamples, Sweep::kSamples);
        m_painter.setPen(Qt::NoPen);
    }

    // Painted without antialiasing, so that land keeps exactly the strength kLand, by which
    // receiveEchoes recognises it.
    void addCharts(const ChartSnapshot &charts)
    {
        std::vector<CellRecordPtr> cells = charts.cells();
        std::erase_if(cells, [](const CellRecordPtr &cell) { return !cell->state.visible; });
        for (const auto &[cell, share] : charts.shares(Shape::box(bounds()), cells)) {
            // A feature may reach beyond the share of its cell. The clip keeps it from painting
            // over what another cell shows there.
            m_painter.setClipPath(pathOf(share.parts()));
            for (const Feature *feature : cell->featuresNear(share.bounds())) {
                if (feature->objectClass == ObjectClass::LNDARE)
                    addFeature(*feature, kLand);
                else if (isHardTarget(feature->objectClass))
                    addFeature(*feature, kHardTarget);
            }
        }
        // Otherwise the vessels, which are added next, would be cut to the share of the last cell.
        m_painter.setClipping(false);
    }

    void addVessel(const Vessel &vessel)
    {
        const double halfLength = vessel.lengthM / 2 / m_metresPerPixel;
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.translate(pixelOf(geodesy::lonLat(vessel.position)));
        m_painter.rotate(vessel.headingDeg);
        m_painter.setBrush(grey(kHardTarget));
        // The long axis lies along y, so heading 0 points north and the painter's clockwise
        // rotation matches the compass. At 10 m to a pixel, a 200 m ship has a half length of 10
        // and gets half axes of 4.1 and 11.6 pixels.
        m_painter.drawEllipse(QPointF(), kSmallestEchoPx + halfLength / 4, kSmallestEchoPx + halfLength);
        m_painter.restore();
    }

    void addTestPattern()
    {
        constexpr int kRings = 8;
        m_painter.setBrush(Qt::NoBrush);
        for (int ring = 1; ring <= kRings; ++ring) {
            // The extra half keeps the outermost ring inside the range, at 8 / 8.5 or 94 % of it.
            // Strengths climb from 31 on the innermost ring to 255 on the outermost.
            const double radius = ring * Sweep::kSamples / (kRings + 0.5);
            m_painter.setPen(QPen(grey(kHardTarget * ring / kRings), 4));
            m_painter.drawEllipse(QPointF(), radius, radius);
        }
    }

    QImage finish()
    {
        m_painter.end();
        return m_image;
    }

private:
    GeoBox bounds() const
    {
        const double latitudes = Sweep::kSamples * m_metresPerPixel / kMetresPerDegree;
        // Degrees of longitude shorten towards the poles, so the box needs more of them to span
        // the same distance.
        const double longitudes = latitudes * mercator::stretch(m_antenna.latitude());
        return {m_antenna.longitude() - longitudes, m_antenna.latitude() - latitudes,
                m_antenna.longitude() + longitudes, m_antenna.latitude() + latitudes};
    }

    QPointF pixelOf(QPointF lonLat) const
    {
        const QPointF metres = mercator::project(lonLat);
        // The x is taken nearest to the antenna's, so that a place just across the 180th meridian
        // lands beside it and not a world away. The y is flipped because image rows run downwards.
        return QPointF(mercator::nearestX(metres.x(), m_origin.x()) - m_origin.x(), m_origin.y() - metres.y()) /
               m_mercatorPerPixel;
    }

    QPainterPath pathOf(std::vector<QPolygonF> parts) const
    {
        // The path keeps Qt's odd-even filling, so a ring inside another one becomes a hole. It
        // does not close open polygons, which lets lines use it as well.
        QPainterPath path;
        for (QPolygonF &part : parts) {
            std::ranges::transform(part, part.begin(), [this](QPointF point) { return pixelOf(point); });
            path.addPolygon(part);
        }
        return path;
    }

    void addFeature(const Feature &feature, int strength)
    {
        if (feature.primitive == Primitive::Area) {
            m_painter.fillPath(pathOf(feature.parts), grey(strength));
        } else if (feature.primitive == Primitive::Line) {
            m_painter.strokePath(pathOf(feature.parts), QPen(grey(strength), 2));
        } else if (feature.primitive == Primitive::Point) {
            m_painter.setBrush(grey(strength));
            m_painter.drawEllipse(pixelOf(feature.position()), kSmallestEchoPx, kSmallestEchoPx);
        }
    }

    const QGeoCoordinate m_antenna;
    const QPointF m_origin;
    const double m_metresPerPixel;
    const double m_mercatorPerPixel;
    QImage m_image;
    QPainter m_painter;
};

QImage reflectors(const Sweep &sweep, const Surroundings &surroundings, DemoScene scene)
{
    ReflectorMap map(sweep);
    // The test pattern stands alone, without charts or vessels. It still gets noise and calm sea
    // later, in addClutter.
    if (scene == DemoScene::TestPattern) {
        map.addTestPattern();
        return map.finish();
    }
    map.addCharts(surroundings.charts);
    for (const Vessel &vessel : surroundings.vessels)
        map.addVessel(vessel);
    return map.finish();
}

/// Follows each spoke outwards over the map. The adjustments turn and shift the picture, as they do a real radar's.
void receiveEchoes(Sweep &sweep, const QImage &map, const RadarValues &radar)
{
    // A pixel of this format takes four bytes, so rows have no padding and row * side + column
    // finds any pixel.
    const auto *pixels = reinterpret_cast<const QRgb *>(map.constBits());
    const int side = map.width();
    const double turnDeg = radar.number(RadarAdjust_Angle);
    const double shift = radar.number(RadarAdjust_Distance) / sweep.metresPerSample();
    // The loss over one sample of land. At 10 m to a sample it is 0.978, and 45 such samples, or
    // 450 m, leave 0.37 of the power.
    const double fadeOverLand = std::exp(-sweep.metresPerSample() / kLandDepthM);
    for (int spoke = 0; spoke < Sweep::kSpokes; ++spoke) {
        // With an adjustment of 90 degrees, the spoke at 90 looks north, so the picture appears
        // turned clockwise.
        const double bearing = qDegreesToRadians(360.0 * spoke / Sweep::kSpokes - turnDeg);
        const double east = std::sin(bearing);
        const double north = std::cos(bearing);
        uchar *line = sweep.spoke(spoke);
        double power = 1;
        for (int sample = 0; sample < Sweep::kSamples; ++sample) {
            // Half a sample leads to the middle of the cell. With a shift of 3 samples, sample 3
            // reads the map at 0.5 and the three before it get no echo. The check below also keeps
            // the index inside the map.
            const double distance = sample + 0.5 - shift;
            if (distance < 0 || distance >= Sweep::kSamples)
                continue;
            const int place = int(Sweep::kSamples - north * distance) * side + int(Sweep::kSamples + east * distance);
            const int strength = pixels[place] & 0xFF;
            line[sample] = uchar(strength * power);
            // The shore itself returns at full strength, as the power drops after its sample is
            // written. The power is not restored over water, so marks and ships behind land come
            // out weaker too.
            if (strength == kLand)
                power *= fadeOverLand;
        }
    }
}

/// The beam is about a degree wide, so each echo reaches into the spokes beside it.
void spreadByBeam(Sweep &sweep)
{
    // Reading from an untouched copy keeps an echo from travelling on from spoke to spoke.
    const Sweep sharp = sweep;
    for (int spoke = 0; spoke < Sweep::kSpokes; ++spoke) {
        uchar *line = sweep.spoke(spoke);
        for (const int offset : {-2, -1, 1, 2}) {
            // Adding kSpokes first avoids a negative remainder: spoke 0 with offset -2 reads the
            // last spoke but one.
            const uchar *beside = sharp.spoke((spoke + offset + Sweep::kSpokes) % Sweep::kSpokes);
            // Neighbours pass on 7/8 of their strength, the next ones 4/8: land of 215 spills as
            // 188 and 107. The stronger value wins; they are not added up.
            const int eighths = 8 - offset * offset;
            for (int sample = 0; sample < Sweep::kSamples; ++sample) {
                if (const int spill = beside[sample] * eighths / 8; spill > line[sample])
                    line[sample] = spill;
            }
        }
    }
}

/// From 0 to 1: patches of rain that drift with the time.
double rainAt(int spoke, double distanceM, qint64 timeMs)
{
    constexpr double kPatchM = 700;
    constexpr double kDriftMps = 8;
    const double bearing = 2 * M_PI * spoke / Sweep::kSpokes;
    const double east = (distanceM * std::sin(bearing) - timeMs / 1000.0 * kDriftMps) / kPatchM;
    const double north = distanceM * std::cos(bearing) / kPatchM;
    // Rain starts where the product of the waves exceeds 1/3 and is full from 2/3, which leaves
    // dry gaps between patches. Subtracting the time from the east term moves them eastwards, 480
    // m in a minute.
    return std::clamp(3 * std::sin(east + std::sin(0.7 * north)) * std::sin(0.8 * north + 1) - 1, 0.0, 1.0);
}

void addClutter(Sweep &sweep, DemoScene scene, qint64 timeMs)
{
    const double metresPerSample = sweep.metresPerSample();
    // Sea clutter depends on the distance alone, so it is worked out once for all spokes.
    std::array<int, Sweep::kSamples> waves{};
    for (int sample = 0; sample < Sweep::kSamples; ++sample)
        waves[sample] =
            (scene == DemoScene::RoughSea ? kRoughSea : kCalmSea) * seaClutterShare(sample * metresPerSample);

    Speckle speckle(timeMs);
    const int *wave = waves.data();
    for (int spoke = 0; spoke < Sweep::kSpokes; ++spoke) {
        uchar *line = sweep.spoke(spoke);
        for (int sample = 0; sample < Sweep::kSamples; ++sample) {
            const quint32 random = speckle.next();
            const int a = random & 0xFF, b = random >> 8 & 0xFF, c = random >> 16 & 0xFF;
            // The product of two random bytes is mostly small with rare peaks, like real speckle.
            // Noise alone reaches 41 at most; a rough sea can pass 255, hence the cap below.
            int clutter = (kNoise + wave[sample]) * a * b >> 16;
            if (scene == DemoScene::Showers)
                clutter += kShower * rainAt(spoke, sample * metresPerSample, timeMs) * (512 + c) / 768;
            // Echoes flicker between 3/4 and nearly all of their strength: 215 becomes 161 to 214.
            // The stronger of echo and clutter is kept.
            const int echo = line[sample] * (768 + c) >> 10;
            line[sample] = echo > clutter ? echo : clutter > UCHAR_MAX ? UCHAR_MAX : clutter;
        }
        // A burst of eight samples at a random distance, which the subtraction keeps inside the
        // spoke. As the beam has been applied already, it stays one spoke wide.
        if (spoke % kInterferenceEverySpokes == 0)
            std::fill_n(line + speckle.next() % (Sweep::kSamples - 8), 8, kInterference);
    }
}

void blankSectors(Sweep &sweep, const RadarValues &radar, double headingDeg)
{
    for (const auto [enabled, start, width] : {std::array{BlankSectorEnable, BlankSectorStart, BlankSectorWidth},
                                               std::array{BlankSectorEnable2, BlankSectorStart2, BlankSectorWidth2}}) {
        // Sectors are set relative to the bow, so they turn with the ship. The remainder below
        // carries them across north.
        const int first = Sweep::spokeAt(headingDeg + radar.number(start));
        // A switched-off sector has no spokes; a width of 90 covers a quarter of them, and more
        // than 360 counts as a full circle.
        const int count = radar.flag(enabled) ? std::min(radar.number(width), 360.0) / 360 * Sweep::kSpokes : 0;
        for (int i = 0; i < count; ++i)
            std::fill_n(sweep.spoke((first + i) % Sweep::kSpokes), Sweep::kSamples, 0);
    }
}

// Y runs ahead and X to starboard, in metres from the ship's position. On heading 90, a Y of 20
// and an X of 5 put the antenna 20 m east and 5 m south.
QGeoCoordinate antennaPosition(const Surroundings &surroundings, const RadarValues &radar)
{
    return surroundings.ownShip.atDistanceAndAzimuth(radar.number(RadarAntennaPos_Y), surroundings.headingDeg)
        .atDistanceAndAzimuth(radar.number(RadarAntennaPos_X), surroundings.headingDeg + 90);
}

} // namespace

Sweep simulateSweep(const Surroundings &surroundings, const RadarValues &radar)
{
    // A radar without this setting reads as 0, the calm scene.
    const auto scene = DemoScene(radar[RadarVideoTest_id].toInt());
    Sweep sweep{antennaPosition(surroundings, radar), radar.number(RangeNm)};
    receiveEchoes(sweep, reflectors(sweep, surroundings, scene), radar);
    spreadByBeam(sweep);
    addClutter(sweep, scene, surroundings.timeMs);
    blankSectors(sweep, radar, surroundings.headingDeg);
    return sweep;
}

} // namespace host::radar
