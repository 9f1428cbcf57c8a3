/*
 * Holds what the mark tables have in common: the column definitions, loading marks from the
 * logbook, editing their texts and passing changes on to a chart layer. Marks are read as store
 * records and wrapped into rows, which a derived class completes before showing them. An edit goes
 * to the store first, then to the loaded row and last to the layer, so the table and the chart do
 * not show a text that the store refused. Methods that take a row look it up with rowAt() and do
 * nothing, or return an empty or false result, when it is missing.
 */
#include "logbook/MarksModel.h"

#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "core/ecsUtils.h"
#include "logbook/LogbookFormat.h"
#include "ownship/echo/EchoSounderDiagramModel.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/support/FileNames.h"
#include "platform/support/SystemPaths.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace qorvanta::ecs::gui {

using namespace logbookFormat;

namespace {

constexpr int kShortNameLength = 8;
constexpr int kColumnCount = 5;

// A mark without a position carries a marker value in its coordinates, and each coordinate is
// tested by itself.
bool isNotAvailable(double coordinate)
{
    return qFuzzyCompare(coordinate, LogRecordOperationalMark::kNotAvailable);
}

QString textOf(const std::optional<std::string> &text)
{
    return QString::fromStdString(text.value_or(""));
}

} // namespace

// Sets which columns show at first: date with time, and coordinates. The other keys are entered as
// false, so each optional column is known to initColumns() even though it starts hidden. The
// column definitions arrive as a span, which owns nothing, so the caller must keep them alive.
MarksModel::MarksModel(std::span<const Column<POI>> columns, Layer layer, QObject *parent)
    : TableModel(columns, parent), m_layer(layer)
{
    reportColumnCount(kColumnCount);
    QVariantMap defaults{{"dateTime", true}, {"coords", true}};
    for (const char *key : {"timeZone", "cog", "sog", "hdt", "number", "wingRot", "circulation", "rotation", "hdop",
                            "depth", "modeIndicator"})
        defaults.insert(key, false);
    initColumns(defaults);
}

// Builds the full list anew on each call. The two functions passed in are needed because a derived
// table may use the cog and sog fields for something else. Missing values are handled per column:
// a coordinate or hdop equal to the marker shows the no-data text, while the other numbers are
// left to the formatter.
std::vector<Column<POI>> MarksModel::markColumns(std::function<QVariant(const POI &)> cog,
                                                 std::function<QVariant(const POI &)> sog)
{
    return {
        {"nameRole", nullptr, [](const auto &r) { return support::shownNameOf(textOf(r.name)); }},
        {"dateTimeRole", nullptr, [](const auto &r) { return localText(r.time, "dd.MM.yyyy hh:mm:ss"); }},
        {"timeZoneRole", nullptr, [](const auto &r) { return zoneText(r.timeZone); }},
        {"latRole", nullptr,
         [](const auto &r) { return isNotAvailable(r.lat) ? noData() : ecsUtils::latToStr(r.lat); }},
        {"lonRole", nullptr,
         [](const auto &r) { return isNotAvailable(r.lon) ? noData() : ecsUtils::lonToStr(r.lon); }},
        {"cogRole", nullptr, std::move(cog)},
        {"sogRole", nullptr, std::move(sog)},
        {"hdtRole", nullptr, [](const auto &r) { return decimal(r.hdt); }},
        {"numberRole", nullptr, [](const auto &r) { return r.number; }},
        {"wingRotRole", nullptr, [](const auto &r) { return decimal(r.wingRot); }},
        {"circulationRole", nullptr, [](const auto &r) { return decimal(r.circulation); }},
        {"rotationRole", nullptr, [](const auto &r) { return decimalOrNone(r.rotation); }},
        {"hdopRole", nullptr, [](const auto &r) { return r.hdop == Mark::kNotAvailable ? noData() : decimal(r.hdop); }},
        {"depthRole", nullptr, [](const auto &r) { return decimal(r.depth); }},
        {"modeIndicatorRole", nullptr, [](const auto &r) { return modeName(r.modeIndicator, noData()); }},
    };
}

// Without a ship or a fix the result is a default QGeoCoordinate, which is invalid, so callers
// test isValid() and need no separate flag.
QGeoCoordinate MarksModel::shipPosition()
{
    const vessel::OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship is nullptr", return {});
    return ship->hasHadFix() ? ship->position() : QGeoCoordinate();
}

MarksModel::Mark MarksModel::newMark(const QGeoCoordinate &position)
{
    Mark mark;
    mark.stampNow();
    mark.lat = position.latitude();
    mark.lon = position.longitude();
    // The depth is set only when a sounder model exists and has a reading; NaN means that it has
    // none. Otherwise the mark keeps its default depth.
    if (const auto *sounder = guiModel<EchoSounderDiagramModel>();
        sounder && !std::isnan(sounder->getDepthFromVibrator()))
        mark.depth = sounder->getDepthFromVibrator();
    return mark;
}

// Splits the work in two: `read` fetches the marks for the query's period and turns them into
// rows, `take` receives the result. A failed read returns false instead of an empty list, so that
// it can be told from a period without marks.
void MarksModel::loadMarks(const char *threadName, std::function<void(std::vector<POI>)> take)
{
    const auto read = [](ILogBook &logbook, const Query &query, std::vector<POI> &rows) {
        std::vector<Mark> marks;
        ECS_REQUIRE(logbook.getOperationalMarks(query.from, query.to, marks), "failed to read from database",
                    return false);
        // The conversion from mark to POI is explicit, hence emplace_back. The added fields start
        // as hidden and place 0, and are left for `take` to fill.
        for (const Mark &mark : marks)
            rows.emplace_back(mark);
        return true;
    };
    load<POI>(threadName, read, take);
}

// Looked up on each use and may be null, which the callers have to check.
IOperationalMarksLayer *MarksModel::layer() const
{
    return requireMainLayer<IOperationalMarksLayer>(m_layer);
}

// The result tells whether there was a layer to pass the mark to.
bool MarksModel::addMarkToSdk(const Mark &mark)
{
    IOperationalMarksLayer *marks = layer();
    if (marks)
        marks->addMark(mark);
    return marks != nullptr;
}

bool MarksModel::updateSdkMark(const Mark &mark)
{
    IOperationalMarksLayer *marks = layer();
    if (marks)
        marks->modifyMark(mark);
    return marks != nullptr;
}

// Works by mark number, so it needs no row and leaves the loaded rows alone. After writing the
// texts it reads the mark back, because the layer wants the whole mark and the caller supplied
// only two texts. True means stored, whether or not a layer could be updated.
bool MarksModel::updateMark(int number, const QString &name, const QString &text)
{
    const auto logbook = app().getLogBook();
    Mark mark;
    ECS_REQUIRE(logbook && logbook->updateOperationalMarkText(number, name.toStdString(), text.toStdString()) &&
                    logbook->getOperationalMark(number, mark),
                "update failed", return false);
    updateSdkMark(mark);
    return true;
}

bool MarksModel::setMarkName(int row, const QString &name)
{
    return storeTexts(row, [&name](Mark &mark) { mark.name = name.toStdString(); });
}

bool MarksModel::setMarkDescription(int row, const QString &description)
{
    return storeTexts(row, [&description](Mark &mark) { mark.description = description.toStdString(); });
}

// Applies one edit to a fresh copy from the store and writes both texts back, since the store
// takes them together. Every failure up to that write returns before the row or the layer is
// touched.
bool MarksModel::storeTexts(int row, const std::function<void(Mark &)> &edit)
{
    if (!rowAt(row))
        return false;

    // The other text is taken from the store: it may have been edited elsewhere since the row was loaded.
    const auto logbook = app().getLogBook();
    Mark mark;
    ECS_REQUIRE(logbook && logbook->getOperationalMark(rowAt(row)->number, mark), "update failed", return false);
    edit(mark);
    ECS_REQUIRE(logbook->updateOperationalMarkText(mark.number, mark.name, mark.description), "update failed",
                return false);

    // Copies only the texts, so the row keeps its visibility, its place and any values worked out
    // for the table.
    changeRow(row, [&mark](POI &loaded) {
        loaded.name = mark.name;
        loaded.description = mark.description;
    });
    return updateSdkMark(mark);
}

// Cuts a long name and marks the cut: "Lighthouse" becomes "Lighthou...". A missing row gives an
// empty name.
QString MarksModel::getMarkShortName(int row) const
{
    const QString name = rowAt(row) ? support::shownNameOf(textOf(rowAt(row)->name)) : QString();
    return name.size() < kShortNameLength ? name : QString(name.left(kShortNameLength) + "...");
}

QString MarksModel::getMarkDescription(int row) const
{
    return rowAt(row) ? textOf(rowAt(row)->description) : QString();
}

QString MarksModel::getScreenshotPath(int row) const
{
    const QFileInfo screenshot(rowAt(row) ? textOf(rowAt(row)->screenshotPath) : QString());
    // Both folders go through cleanPath(), which drops a trailing slash and resolves "..". A
    // stored path that climbs out, such as one with "/../" after the folder, therefore compares as
    // a different folder and is not returned.
    const bool isOwn =
        support::isPathStep(screenshot.fileName()) &&
        QDir::cleanPath(screenshot.absolutePath()) == QDir::cleanPath(support::systemPath(kScreenshotFolder));
    return isOwn ? screenshot.filePath() : QString();
}

void MarksModel::centerByMark(int row)
{
    const Mark *mark = rowAt(row);
    // Without this test a mark that has no position would send the chart to its marker
    // coordinates.
    if (!mark || !mark->hasPosition())
        return;
    if (ISDKScene *scene = requireMainScene())
        scene->setCenter({mark->lat, mark->lon});
}

} // namespace qorvanta::ecs::gui
