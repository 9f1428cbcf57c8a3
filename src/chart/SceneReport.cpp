/*
 * Collects what the charts say about the view's centre and the own ship's place, and turns a cell
 * into a logbook record. collectSceneReport works from a SceneQuery filled beforehand and does not
 * touch GUI items. It describes the centre first, since the scale of the cell found there is the
 * measure for the search for a better one. Facts that cannot be determined stay unset in the
 * report, which the receiver takes as no news.
 */
#include "chart/SceneReport.h"

#include "chart/CellAttributes.h"
#include "chart/SceneAccess.h"
#include "core/Log.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ISencManager.h"
#include "platform/logbook/LogRecords.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qorvanta::ecs::gui {

namespace {

constexpr double kLatitudeLimit = 85.0;
constexpr qint64 kNoPermit = 0;
constexpr quint64 kMsPerSecond = 1000;

// One corner at 85 degrees or beyond, north or south, is enough: a view whose top corners lie at
// 86 counts even if its bottom lies at 70. A corner that cannot be converted is passed over.
bool showsHighLatitudes(const ISDKScene &scene, const QSize &size)
{
    const QRectF area({}, size);
    const std::array corners = {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()};
    return std::ranges::any_of(corners, [&](const QPointF &corner) {
        const auto place = convertPoint(scene, corner, {Transform::ItemToWorld, Transform::WorldToGeo});
        return place && std::abs(place->y()) >= kLatitudeLimit;
    });
}

/// The one on top of those that can be read: nothing of the others is drawn, and the chart beneath shows instead.
std::shared_ptr<IChartCell> drawnCell(const ChartCells &cells)
{
    // Depends on the cells being listed from the top down, as the first readable one is taken.
    const auto found = std::ranges::find_if(cells, &IChartCell::isReadable);
    return found == cells.end() ? nullptr : *found;
}

/// Returns the cell's compilation scale, 0 when it has none.
double describeCellInUse(const IChartCell &cell, qint64 nowMs, SceneReport &report)
{
    QString name = QStringLiteral("unknown");
    cell.getName(name);
    report.cellInUse = name;

    if (bool official = false; cell.getAttributeValueT(CellAttribute::Official, official))
        report.isOfficial = official;
    // An expiry of kNoPermit does not count as expired, whatever the time. The empty name stands
    // for a permit still in force, while a cell without the attribute leaves the field unset.
    if (qint64 expiryMs = kNoPermit; cell.getAttributeValueT(CellAttribute::PermitExpiry, expiryMs))
        report.expiredCell = expiryMs != kNoPermit && nowMs > expiryMs ? name : QString();

    double scale = 0;
    bool outdated = false;
    // Both reads have to succeed; a cell without a compilation scale leaves outdatedCell unset and
    // makes the function return 0.
    if (cell.getAttributeValueT(CellAttribute::CompilationScale, scale) && cell.isOutdated(outdated))
        report.outdatedCell = outdated ? name : QString();
    return scale;
}

/// Returns the compilation scale of the cell in use, 0 when there is none.
double describeCenter(const SceneQuery &query, const ISceneInfo &info, const QGeoCoordinate &center,
                      SceneReport &report)
{
    double scale = 0;
    // A scene that cannot give its scale ends the description here, with all fields filled by this
    // function still unset.
    ECS_REQUIRE(query.scene->getScale(scale), "failed to get main scene scale", return 0);
    report.isAbove85 = showsHighLatitudes(*query.scene, query.sceneSize);
    if (double factor = 0; info.getOverScale(center, factor))
        report.overScale = factor;

    ChartCells cells;
    info.getCellsAt({center}, cells);
    if (const std::shared_ptr<IChartCell> cell = drawnCell(cells))
        return describeCellInUse(*cell, query.nowMs, report);
    // Empty names are set on purpose instead of leaving the fields unset; otherwise the status
    // would go on showing the cell that was in use before.
    report.cellInUse = report.expiredCell = report.outdatedCell = QString();
    return 0;
}

void describeShipPlace(const SceneQuery &query, const ISceneInfo &info, SceneReport &report)
{
    const QGeoCoordinate &position = query.ownShip;
    // Assumes the worst for a valid position until a readable cell is found, so the early return
    // below leaves true. An invalid position gives false, since nothing is known about the ship's
    // place.
    report.isShipOffCharts = position.isValid();
    ChartCells cells;
    if (!position.isValid() || !info.containsPosition(position) || !info.getCellsAt({position}, cells) || cells.empty())
        return;
    report.cellUnderShip = drawnCell(cells);
    // Cells that cover the ship but cannot be read count as no chart at all.
    report.isShipOffCharts = report.cellUnderShip == nullptr;

    // The value true holds when the scene does not supply the parameter.
    QVariant national = true;
    query.scene->getSceneParameter(PortrayalParameterScene::PP_UseNationalAttributes, national);
    if (QString name; info.getAreaName(national.toBool(), position, name))
        report.areaName = name;
    if (DistanceMarkInfo mark; info.getDistanceMark(position, mark))
        report.distanceMark = mark;
}

std::optional<SceneReport::BetterScale> findBetterScale(const ISdkManager *sdk, const QGeoCoordinate &center,
                                                        double scaleInUse)
{
    const ISencManager *senc = sdk ? sdk->getSencManager() : nullptr;
    std::vector<std::shared_ptr<IChartDataSet>> dataSets;
    if (!senc || !senc->getDataSets(dataSets))
        return std::nullopt;

    // A smaller denominator means more detail. With 50000 in use and ENC cells of 90000, 25000 and
    // 12000 at the centre, the first is passed over and the search ends at 12000. When no cell is
    // in use the start value is 0, no positive scale is smaller, and nothing better is reported.
    double bestScale = scaleInUse;
    std::shared_ptr<IChartCell> bestCell;
    for (const auto &dataSet : dataSets) {
        ChartCells cells;
        if (!dataSet->getCellsAt({center}, cells))
            continue;
        for (const auto &cell : cells) {
            double scale = 0;
            // Only cells of kind Enc compete, and the strict comparison keeps the first of several
            // cells with equal scales.
            if (cell->getCellKind() == CellKind::Enc &&
                cell->getAttributeValueT(CellAttribute::CompilationScale, scale) && scale < bestScale) {
                bestScale = scale;
                bestCell = cell;
            }
        }
    }

    // Without a better cell the scale repeats the one in use and the name stays empty; the
    // fraction is cut off in both cases.
    SceneReport::BetterScale better{.available = bestCell != nullptr, .cellName = {}, .scale = int(bestScale)};
    if (bestCell)
        bestCell->getName(better.cellName);
    return better;
}

} // namespace

SceneReport collectSceneReport(const SceneQuery &query)
{
    QGeoCoordinate center;
    // An empty report has all its fields unset, so a failure here or a scene without chart
    // information changes nothing on display.
    ECS_REQUIRE(query.scene->getCenter(center), "failed to get main scene center", return {});
    const std::shared_ptr<ISceneInfo> info = query.scene->getChartInfo();
    if (!info)
        return {};

    SceneReport report;
    const double scaleInUse = describeCenter(query, *info, center, report);
    describeShipPlace(query, *info, report);
    report.betterScale = findBetterScale(query.sdk.get(), center, scaleInUse);
    return report;
}

// An attribute that the cell lacks is logged and recorded as 0, so a record is produced in any
// case. The position entered is the cell's north-east corner, not the ship's place.
LogRecordEnc encRecordOf(const IChartCell &cell, const QString &name)
{
    LogRecordEnc record;
    record.stampNow();
    record.cellName = name.toStdString();
    record.lat = readOrZero<double>(cell, CellAttribute::NorthLatitude, "failed to get lat");
    record.lon = readOrZero<double>(cell, CellAttribute::EastLongitude, "failed to get lon");
    // The cell gives milliseconds and the record takes whole seconds: 1700000000500 becomes
    // 1700000000.
    record.issueDate = readOrZero<quint64>(cell, CellAttribute::EditionDate, "failed to get issue date") / kMsPerSecond;
    record.updateNumber = readOrZero<unsigned>(cell, CellAttribute::UpdateNumber, "failed to get update number");
    record.updateDate = readOrZero<quint64>(cell, CellAttribute::UpdateDate, "failed to get issue date") / kMsPerSecond;
    record.editionNumber = readOrZero<unsigned>(cell, CellAttribute::Edition, "failed to get edition number");
    return record;
}

} // namespace qorvanta::ecs::gui
