/*
 * Presents the own ship's recorded track both as table rows and as a drawing on the chart. A
 * refresh fills the rows; showing the track takes the time span of those rows, reads that span
 * again at full density and passes it to the track layer. The times of the drawn points are kept,
 * so that a point picked on the chart can be traced back to a table row. The distance is summed
 * from the rows, not from the drawn points.
 */
#include "logbook/StandartPositionModel.h"

#include "core/MainScene.h"
#include "core/ecsUtils.h"
#include "logbook/LogbookFormat.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/LogbookLayers.h"

namespace qorvanta::ecs::gui {

using namespace logbookFormat;

namespace {

// Besides its place among the column settings, this key decides whether asyncShow draws time
// marks.
const QString kTimeMarksKey = QStringLiteral("cbTimeMarks");
/// The date heads the sections, and is no column of its own.
constexpr int kColumnCount = 17;
const QString kDegrees = QStringLiteral("°");

// Latitude and longitude are tested separately, so one can show a value while the other shows no
// data.
const Column<LogRecordTrack> kColumns[] = {
    {"dateRole", nullptr, [](const auto &r) { return utcDate(r.time); }},
    {"idRole", nullptr, [](const auto &r) { return QString::number(r.auxData); }},
    {"timeRole", nullptr, [](const auto &r) { return utcTime(r.time); }},
    {"timeZoneRole", nullptr, [](const auto &r) { return zoneText(r.timeZone); }},
    {"latRole", nullptr, [](const auto &r) { return r.lat ? ecsUtils::latToStr(*r.lat) : noData(); }},
    {"lonRole", nullptr, [](const auto &r) { return r.lon ? ecsUtils::lonToStr(*r.lon) : noData(); }},
    {"navModeRole", nullptr,
     [](const auto &r) { return fullModeName(r.modeIndicator, StandartPositionModel::tr("Estimated")); }},
    {"hdopRole", nullptr, [](const auto &r) { return decimal(r.hdop); }},
    {"cogRole", nullptr, [](const auto &r) { return decimal(r.cog); }},
    {"speedRole", nullptr, [](const auto &r) { return knotsOrNone(r.sog); }},
    {"stwRole", nullptr, [](const auto &r) { return knotsOrNone(r.stw); }},
    {"hdgRole", nullptr, [](const auto &r) { return decimal(r.hdt, kDegrees); }},
    {"bladeRotationRole", nullptr, [](const auto &r) { return decimal(r.rotation, kDegrees); }},
    {"bladeReversalRole", nullptr, [](const auto &r) { return decimal(r.wingRot, kDegrees); }},
    {"rotRole", nullptr, [](const auto &r) { return decimal(r.circulation); }},
    {"dptRole", nullptr, [](const auto &r) { return decimal(r.depth); }},
    {"rmsRole", nullptr, [](const auto &r) { return decimal(r.rms); }},
    {"crcRole", nullptr, [](const auto &) { return noData(); }},
};

using Times = std::vector<std::int64_t>;

// Skips records without a position, so the index counts positions and not records: if the second
// of five records has none, index 1 is the third record. highlightTrackPoint relies on this
// numbering.
Times timesOfPositions(const std::vector<LogRecordTrack> &records)
{
    Times times;
    for (const LogRecordTrack &record : records) {
        if (record.hasPosition())
            times.push_back(record.time);
    }
    return times;
}

/// Draws every record of the span, however thinned the table is, or nothing without a span. Gives the drawn times.
Times drawTrack(std::optional<std::pair<std::int64_t, std::int64_t>> span, bool timeMarks)
{
    std::vector<LogRecordTrack> points;
    // Without a span the points stay empty, yet the layer is still given them, so hiding goes the
    // same way as showing.
    if (span) {
        const auto logbook = openLogBook();
        if (!logbook || !logbook->getTrackRecords(span->first, span->second, ILogBook::kEveryMillisecond, points))
            return {};
    }
    auto *layer = requireMainLayer<ILogbookTrackLayer>(Layer::LogbookTrack);
    ECS_REQUIRE(layer, "track layer is nullptr", return {});
    return layer->setTrack(points, timeMarks) ? timesOfPositions(points) : Times();
}

// Adds the great-circle lengths between neighbouring records. A gap is not bridged: for A, B, a
// record without a position, then C, only A to B counts. An empty track or a single record gives
// 0.
double lengthNm(const ISdkManager &sdk, const std::vector<LogRecordTrack> &track)
{
    double sum = 0;
    for (std::size_t i = 1; i < track.size(); ++i) {
        const LogRecordTrack &a = track[i - 1];
        const LogRecordTrack &b = track[i];
        double distance = 0, azimuth = 0, reverseAzimuth = 0;
        if (a.hasPosition() && b.hasPosition() &&
            sdk.calculateGreatCircleDistance(*a.lat, *a.lon, *b.lat, *b.lon, distance, azimuth, reverseAzimuth))
            sum += distance;
    }
    return sum;
}

} // namespace

StandartPositionModel::StandartPositionModel(QObject *parent) : TableModel(kColumns, parent)
{
    // The 18 roles less the date give 17; a role added to kColumns needs this count raised as
    // well.
    reportColumnCount(kColumnCount);
    // cbTimeMarks gets no default here; asyncShow reads a key that is absent from the map as
    // false.
    QVariantMap defaults;
    for (const char *key : {"cbNavMode", "cbHDOP", "cbCOG", "cbSOG", "cbHDG", "cbBladeRotation", "cbBladeReversal",
                            "cbRotRole", "cbDpt", "cbRms", "cbStw"})
        defaults.insert(key, true);
    initColumns(defaults, settings::CommonData::LOGBOOK_STDPOS_COLUMNS_VISIBLE);
}

void StandartPositionModel::asyncRefresh()
{
    select("StandartPosM refresh", &ILogBook::getTrackRecords, [this](auto records) { setRows(std::move(records)); });
}

// A request to show is dropped while the table is empty, since the rows supply the span to draw.
// Hiding is passed on in either case.
void StandartPositionModel::setObjectsVisibility(bool visible)
{
    if (!visible || !rows().empty())
        changeObjectsVisibility(visible);
}

void StandartPositionModel::asyncShow()
{
    std::optional<std::pair<std::int64_t, std::int64_t>> span;
    // Relies on rows that run from newest to oldest: the last row gives the start of the span and
    // the first its end.
    if (isObjectsVisible() && !rows().empty())
        span = {rows().back().time, rows().front().time};
    const bool timeMarks = visibilityColumns().value(kTimeMarksKey).toBool();

    // The drawing gets copies of the span and the flag, so it does not read the rows or the
    // settings of the model.
    draw(
        "StandartPosM show", [span, timeMarks] { return drawTrack(span, timeMarks); },
        [this](Times drawn) {
            // No drawn times means that nothing is on show, whether by request or because drawing
            // failed, so the visible state is set to hidden.
            m_drawnTimes = std::move(drawn);
            if (m_drawnTimes.empty())
                markObjectsHidden();
        });
}

void StandartPositionModel::setVisibilityColumn(const QString &columnName, bool visible)
{
    if (columnName == kTimeMarksKey && isObjectsVisible())
        setObjectsVisibility(visible);
    setColumn(columnName, visible);
}

void StandartPositionModel::highlightTrackPoint(unsigned long n)
{
    // The table may be thinned and the drawn track is not, so the two are matched by time.
    const Times times = m_drawnTimes.empty() ? timesOfPositions(rows()) : m_drawnTimes;
    if (n >= times.size())
        return;
    // Pairs compare their flag first, so a row with a position beats any row without one; after
    // that the smaller time difference wins. For rows at 4000 and 1000 and a point at 2000, the
    // differences 2000 and 1000 choose the second row.
    const auto nearest = std::ranges::min_element(rows(), {}, [time = times[n]](const LogRecordTrack &record) {
        return std::pair(!record.hasPosition(), std::abs(record.time - time));
    });
    // An empty table makes min_element return the end, and then no row is selected.
    if (nearest != rows().end())
        emit selectRow(int(nearest - rows().begin()));
}

bool StandartPositionModel::calculateTrackDistance()
{
    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk is nullptr", return true);
    // The job holds its own copy of the rows, so a refresh meanwhile does not alter the sum. The
    // result comes through the signal, not the return value.
    runJob(
        "StandartPosM distance", [sdk, track = rows()] { return lengthNm(*sdk, track); },
        [this](double distance) { emit trackDistanceCalculated(distance); });
    return true;
}

} // namespace qorvanta::ecs::gui
