/*
 * Draws logbook tracks, alerts, marks and observations over the chart and offers tracks, alerts
 * and marks for picking. Each setter stores its records in a guarded member and then asks for a
 * repaint, while painting and picking work on what they read from that member, so a setter on
 * another thread does not change the data under them. The drawing sits in free functions that hold
 * no state of their own. A record without a position gets no symbol and cannot be picked.
 */
#include "host/engine/layers/LogbookLayers.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/LayerObject.h"
#include "host/engine/layers/OverlayCanvas.h"
#include "host/engine/portrayal/DisplayGroups.h"

#include <QDateTime>

#include <algorithm>

namespace host {

namespace {

using Attribute = FeatureAttributeCodeEnum;

constexpr double kSymbolRadiusMm = 2.2;
constexpr double kCaptionReachMm = 60;
constexpr double kMetresPerNm = 1852;

/// Positions further apart in time than this are not joined: nothing says how the ship got from one to the other.
constexpr std::int64_t kTrackGapMs = 5 * 60 * 1000;
constexpr double kShortestTrackStepPx = 2;
constexpr double kTimeMarkSpacingMm = 25;
constexpr int kDirectionPoints = 10;

// A record without a position yields a default QGeoCoordinate, which is invalid, so one isValid()
// test in the callers covers missing and out-of-range positions.
template <class Record>
QGeoCoordinate positionOf(const Record &record)
{
    return record.hasPosition() ? QGeoCoordinate(record.lat, record.lon) : QGeoCoordinate();
}

QString utcText(std::int64_t timeMs, const char *format = "hh:mm")
{
    return QDateTime::fromMSecsSinceEpoch(timeMs, Qt::UTC).toString(format);
}

void drawCaption(OverlayCanvas &canvas, QPointF symbol, const QString &text)
{
    canvas.drawText(symbol + QPointF(canvas.mm(kSymbolRadiusMm + 1.2), 0), text, Colour::CHBLK);
}

// Collects points into a stretch until the next one is more than five minutes away, then draws it
// with a dot at both ends. With times of 0, 60000 and 400000 ms the second step is 340000, above
// the limit of 300000, so the first two points form a line and the third remains as a dot of its
// own.
void drawTrackLine(OverlayCanvas &canvas, const QPolygonF &pixels, const std::vector<std::int64_t> &times)
{
    canvas.setPen(Colour::NINFO, 2);
    QPolygonF stretch;
    for (int i = 0; i < pixels.size(); ++i) {
        // The test for the last point has to come first: it keeps times[i + 1] from being read
        // past the end.
        const bool ends = i + 1 == pixels.size() || std::abs(times[i + 1] - times[i]) > kTrackGapMs;
        // Points less than two pixels from the last kept one are dropped to shorten the line. The
        // point that ends a stretch is kept regardless, so the line reaches its true end and
        // stretch is not empty below.
        if (ends || stretch.isEmpty() || (pixels[i] - stretch.last()).manhattanLength() >= kShortestTrackStepPx)
            stretch << pixels[i];
        if (!ends)
            continue;
        canvas.drawLine(stretch);
        for (const QPointF end : {stretch.first(), stretch.last()}) {
            if (canvas.isInView(end))
                canvas.painter.drawEllipse(end, canvas.mm(0.7), canvas.mm(0.7));
        }
        stretch.clear();
    }
}

// Takes the points in track order and marks one when it is in view and at least 25 mm from each
// earlier mark, not just the last, so the marks also stay apart where the track crosses itself.
void drawTimeMarks(OverlayCanvas &canvas, const QPolygonF &pixels, const std::vector<std::int64_t> &times)
{
    std::vector<QPointF> marked;
    const double spacing = canvas.mm(kTimeMarkSpacingMm);
    for (int i = 0; i < pixels.size(); ++i) {
        const QPointF point = pixels[i];
        const auto isNear = [&](QPointF other) { return QLineF(point, other).length() < spacing; };
        if (!canvas.isInView(point) || std::any_of(marked.rbegin(), marked.rend(), isNear))
            continue;
        marked.push_back(point);
        canvas.setPen(Colour::NINFO);
        canvas.setBrush(Colour::NINFO);
        canvas.painter.drawEllipse(point, canvas.mm(0.8), canvas.mm(0.8));

        // Beside the line, whichever way it runs.
        const QPointF run =
            pixels[std::min(i + kDirectionPoints, pixels.size() - 1)] - pixels[std::max(i - kDirectionPoints, 0)];
        const QString time = utcText(times[i], "hh:mm:ss");
        // A run of (40, -12) is mostly sideways, so the time goes 3 mm below the point. A steep
        // run puts it to the right, as does a track of one point, whose run is zero.
        if (std::abs(run.x()) > std::abs(run.y()))
            canvas.drawText(point + QPointF(0, canvas.mm(3)), time, Colour::CHBLK, Qt::AlignHCenter | Qt::AlignTop);
        else
            drawCaption(canvas, point, time);
    }
}

Colour alertColour(char priority)
{
    // Only C and W are told apart; whatever else the record holds falls through to CHRED.
    return priority == 'C' ? Colour::CHYLW : priority == 'W' ? Colour::NINFO : Colour::CHRED;
}

void drawAlert(OverlayCanvas &canvas, QPointF at, char priority)
{
    const double r = canvas.mm(kSymbolRadiusMm + 0.6);
    canvas.setPen(Colour::OUTLW);
    canvas.setBrush(alertColour(priority));
    canvas.painter.drawPolygon(QPolygonF({at + QPointF(0, -r), at + QPointF(r, 0.75 * r), at + QPointF(-r, 0.75 * r)}));
    canvas.setPen(Colour::OUTLW, 1.5);
    canvas.painter.drawLine(at + QPointF(0, -0.4 * r), at + QPointF(0, 0.2 * r));
    canvas.painter.drawPoint(at + QPointF(0, 0.5 * r));
}

/// The conventional sign of an event: a box with a diagonal.
void drawEventMark(OverlayCanvas &canvas, QPointF at)
{
    const QPointF half(canvas.mm(kSymbolRadiusMm), canvas.mm(kSymbolRadiusMm));
    const QRectF box(at - half, at + half);
    canvas.setPen(Colour::NINFO, 2);
    canvas.painter.drawRect(box);
    canvas.painter.drawLine(box.bottomLeft(), box.topRight());
}

void drawPointOfInterest(OverlayCanvas &canvas, QPointF at)
{
    const double r = canvas.mm(kSymbolRadiusMm + 0.4);
    canvas.setPen(Colour::NINFO, 2);
    canvas.setBrush(Colour::UIBCK);
    canvas.painter.drawPolygon(
        QPolygonF({at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r), at + QPointF(-r, 0)}));
    canvas.setBrush(Colour::NINFO);
    canvas.painter.drawEllipse(at, r / 5, r / 5);
}

// Draws from the reference position for the given distance against the bearing: 5 NM on a bearing
// of 30 gives 9260 m towards 210. The sum may pass 360, as an azimuth of 380 points the same way
// as 20.
void drawLineOfPosition(OverlayCanvas &canvas, const LopPoint &line)
{
    if (!line.position.isValid())
        return;
    const QPointF reference = canvas.toScreen(line.position);
    const QGeoCoordinate end = line.position.atDistanceAndAzimuth(line.distance * kMetresPerNm, line.bearing + 180.0);
    canvas.setPen(Colour::NINFO, 1, Qt::DashLine);
    // Drawn before the view test, since the line may cross the view while its reference position
    // lies outside.
    canvas.drawLine(canvas.toScreen(std::vector{line.position, end}));
    if (!canvas.isInView(reference, canvas.mm(kCaptionReachMm)))
        return;
    canvas.setPen(Colour::NINFO);
    canvas.painter.drawEllipse(reference, canvas.mm(1), canvas.mm(1));
    // LopPoint times are in seconds, but utcText takes milliseconds; trimmed() removes the leading
    // space when the line has no name.
    drawCaption(canvas, reference, (line.name + ' ' + utcText(line.time * 1000)).trimmed());
}

void drawFix(OverlayCanvas &canvas, QPointF at)
{
    const double r = canvas.mm(kSymbolRadiusMm);
    canvas.setPen(Colour::NINFO, 2);
    canvas.painter.drawEllipse(at, r, r);
    canvas.painter.drawLine(at - QPointF(r, 0), at + QPointF(r, 0));
    canvas.painter.drawLine(at - QPointF(0, r), at + QPointF(0, r));
}

} // namespace

// Builds a new Track and then swaps the pointer, so a paint in progress finishes on the old one
// with points and times that match. Points without a position are left out of both lists, so that
// one index means the same record in lonLats and times. An empty list is accepted and leaves
// nothing to draw.
bool LogbookTrackLayer::setTrack(const std::vector<LogRecordTrack> &points, bool timeMarks)
{
    auto track = std::make_shared<Track>();
    track->timeMarks = timeMarks;
    for (const LogRecordTrack &point : points) {
        if (!point.hasPosition())
            continue;
        track->lonLats << QPointF(*point.lon, *point.lat);
        track->times.push_back(point.time);
    }
    m_track.set(std::move(track));
    update();
    return true;
}

void LogbookTrackLayer::paint(OverlayCanvas &canvas) const
{
    const auto track = m_track.get();
    if (!track)
        return;
    // This overload returns one pixel per point, which drawTrackLine and drawTimeMarks rely on
    // when they use the same index for times; the overload for QGeoCoordinate drops invalid
    // positions.
    const QPolygonF pixels = canvas.toScreen(track->lonLats);
    drawTrackLine(canvas, pixels, track->times);
    if (track->timeMarks)
        drawTimeMarks(canvas, pixels, track->times);
}

void LogbookTrackLayer::pick(const PickArea &area, PickedObjects &objects) const
{
    const auto track = m_track.get();
    if (!track)
        return;

    const QGeoCoordinate middle = geodesy::coordinate(area.box.centre());
    std::optional<std::pair<double, int>> nearest; // distance and index
    for (int i = 0; i < track->lonLats.size(); ++i) {
        const QGeoCoordinate position = geodesy::coordinate(track->lonLats[i]);
        if (!area.contains(position))
            continue;
        const std::pair candidate(position.distanceTo(middle), i);
        // Pairs compare by distance first and index second, and value_or makes the first candidate
        // compare with itself. For points 7, 8 and 12 at 40, 25 and 25 m the result is point 8.
        nearest = std::min(candidate, nearest.value_or(candidate));
    }
    if (nearest) {
        objects.push_back(std::make_shared<LayerObject>(
            SourceKind::Mariner, FeatureClassCodeEnum::TrackPoint, geodesy::coordinate(track->lonLats[nearest->second]),
            LayerObject::Attributes{{Attribute::ItemIndex, LayerObject::itemIndex(nearest->second)}}));
    }
}

void AlertsLayer::setAlarms(const std::vector<LogRecordAlarm> &alarms)
{
    m_alarms.set(alarms);
    update();
}

void AlertsLayer::paint(OverlayCanvas &canvas) const
{
    for (const LogRecordAlarm &alarm : m_alarms.get()) {
        const QGeoCoordinate position = positionOf(alarm);
        if (position.isValid() && canvas.isInView(canvas.toScreen(position), canvas.mm(2 * kSymbolRadiusMm)))
            drawAlert(canvas, canvas.toScreen(position), alarm.priority);
    }
}

void AlertsLayer::pick(const PickArea &area, PickedObjects &objects) const
{
    const std::vector<LogRecordAlarm> alarms = m_alarms.get();
    // Alerts without a position are skipped but keep their row, since the index refers to the full
    // list: if the second of three has none, the picks carry 0 and 2.
    for (std::size_t row = 0; row < alarms.size(); ++row) {
        const QGeoCoordinate position = positionOf(alarms[row]);
        if (position.isValid() && area.contains(position)) {
            objects.push_back(std::make_shared<LayerObject>(
                SourceKind::CustomLayer, FeatureClassCodeEnum::FirstAlert, position,
                LayerObject::Attributes{{Attribute::ItemIndex, LayerObject::itemIndex(row)}}));
        }
    }
}

template <class Interface>
void MarksLayer<Interface>::addMark(const LogRecordOperationalMark &mark)
{
    m_marks.with([&](auto &marks) { marks.push_back(mark); });
    update();
}

template <class Interface>
void MarksLayer<Interface>::setMarks(const std::vector<LogRecordOperationalMark> &marks)
{
    m_marks.set(marks);
    update();
}

// Replaces the whole record of the first mark with the same number. A number that is not in the
// list changes nothing, though the scene is still repainted.
template <class Interface>
void MarksLayer<Interface>::modifyMark(const LogRecordOperationalMark &mark)
{
    m_marks.with([&](auto &marks) {
        if (const auto drawn = std::ranges::find(marks, mark.number, &LogRecordOperationalMark::number);
            drawn != marks.end())
            *drawn = mark;
    });
    update();
}

template <class Interface>
void MarksLayer<Interface>::paint(OverlayCanvas &canvas) const
{
    constexpr bool kEvents = std::is_same_v<Interface, IEventMarksLayer>;
    if (kEvents && !canvas.settings.isGroupVisible(kEventMarksGroup))
        return;
    const bool captions = canvas.settings.isGroupVisible(kMarinersNotesGroup);
    for (const LogRecordOperationalMark &mark : m_marks.get()) {
        const QGeoCoordinate position = positionOf(mark);
        if (!position.isValid())
            continue;
        const QPointF at = canvas.toScreen(position);
        if (!canvas.isInView(at, canvas.mm(kCaptionReachMm)))
            continue;

        const QString name = QString::fromStdString(mark.name.value_or(""));
        if constexpr (kEvents) {
            drawEventMark(canvas, at);
            // Raised, because an event lies on the track.
            if (captions)
                drawCaption(canvas, at - QPointF(0, canvas.mm(kSymbolRadiusMm + 1)),
                            name.isEmpty() ? utcText(mark.time) : name);
        } else {
            drawPointOfInterest(canvas, at);
            if (captions)
                drawCaption(canvas, at, name);
        }
    }
}

template <class Interface>
void MarksLayer<Interface>::pick(const PickArea &area, PickedObjects &objects) const
{
    // Repeats the test of paint(), so that hidden event marks cannot be picked; points of interest
    // have no such switch here.
    if (std::is_same_v<Interface, IEventMarksLayer> && !area.settings.isGroupVisible(kEventMarksGroup))
        return;
    for (const LogRecordOperationalMark &mark : m_marks.get()) {
        const QGeoCoordinate position = positionOf(mark);
        if (!position.isValid() || !area.contains(position))
            continue;

        const QString name = QString::fromStdString(mark.name.value_or(""));
        if constexpr (std::is_same_v<Interface, IEventMarksLayer>) {
            objects.push_back(std::make_shared<LayerObject>(
                SourceKind::Mariner, FeatureClassCodeEnum::EventMark, position,
                LayerObject::Attributes{{Attribute::EventNumber, mark.number},
                                        {Attribute::OBJNAM, name},
                                        {Attribute::TXTDSC, QString::fromStdString(mark.description.value_or(""))}}));
        } else {
            objects.push_back(std::make_shared<LayerObject>(
                SourceKind::CustomLayer, FeatureClassCodeEnum::PointOfInterest, position,
                LayerObject::Attributes{{Attribute::MarkNumber, int(mark.number)}, {Attribute::MarkName, name}}));
        }
    }
}

// The member templates are defined in this source file, so these two instantiations are what other
// files link against. A MarksLayer for a further interface needs its own line here.
template class MarksLayer<IEventMarksLayer>;
template class MarksLayer<IPointsOfInterestsLayer>;

void ObservationLayer::setObservations(const std::vector<Observation> &observations)
{
    m_observations.set(observations);
    update();
}

void ObservationLayer::paint(OverlayCanvas &canvas) const
{
    constexpr double kNone = LogRecordManualObservation::kNotAvailable;
    for (const Observation &observation : m_observations.get()) {
        // The lines do not depend on the fix, so they are drawn before the test that skips an
        // observation with either coordinate unavailable.
        for (const LopPoint &line : observation.points)
            drawLineOfPosition(canvas, line);

        const QGeoCoordinate fix(observation.lat, observation.lon);
        if (observation.lat == kNone || observation.lon == kNone || !fix.isValid())
            continue;
        if (const QPointF at = canvas.toScreen(fix); canvas.isInView(at, canvas.mm(kSymbolRadiusMm)))
            drawFix(canvas, at);
    }
}

} // namespace host
