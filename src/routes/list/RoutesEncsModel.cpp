/*
 * Feeds a table with the charts along one route and writes the same list to a CSV file. findCharts
 * takes the route given by setRoute, collects the cells in a background job and hands them to
 * setCells, which resets the model; data then reads the values from the cell objects on request.
 * exportEncs passes a copy of the list to a second job that formats and writes it. Both jobs share
 * the m_isBusy flag, so neither starts while the other runs. The voyage date stored by findCharts
 * decides which charts count as up to date, in the table and in the report.
 */
#include "routes/list/RoutesEncsModel.h"

#include "core/App.h"
#include "core/MainScene.h"
#include "core/ecsUtils.h"
#include "platform/engine/ToolLayers.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"
#include "platform/support/Notify.h"
#include "routes/RoleNames.h"
#include "routes/RouteMath.h"
#include "routes/RouteServices.h"
#include "routes/Routes.h"

#include <algorithm>

namespace qorvanta::ecs::gui {
namespace {

constexpr qint64 kMsPerSecond = 1000;
const QString kReportDateFormat = QStringLiteral("dd_MM_yyyy");
/// In characters of the route's name: "Encs_" and "_dd_MM_yyyy.csv" take the bytes of five more.
constexpr int kLongestReportName = support::kLongestFileName - 5;

QString noData()
{
    return RoutesEncsModel::tr("n/d");
}

// An attribute that cannot be read yields the fallback. The default one is an invalid QVariant,
// which converts to 0 or to an empty string, and callers such as dateText rely on that to treat a
// missing value like a zero.
QVariant attribute(const IChartCell &cell, CellAttribute id, const QVariant &otherwise = {})
{
    QVariant value;
    return cell.getAttributeValue(id, value) ? value : otherwise;
}

// A missing date and a stored 0 both come out as "n/d", so the start of the epoch is not printed
// as if it were a real date.
QString dateText(const IChartCell &cell, CellAttribute id)
{
    const qint64 dateMs = attribute(cell, id).toLongLong();
    return dateMs == 0 ? noData() : QDateTime::fromMSecsSinceEpoch(dateMs).toString("dd.MM.yyyy");
}

QString actualityText(const IChartCell &cell, qint64 dateMs)
{
    // The call's own result is not looked at: starting from Unknown makes a call that leaves the
    // status untouched end in the default branch.
    auto status = CellStatus::Unknown;
    cell.getActualStatus(status, dateMs);
    switch (status) {
    case CellStatus::UpToDate: return RoutesEncsModel::tr("Up to date");
    case CellStatus::Outdated: return RoutesEncsModel::tr("Outdated");
    case CellStatus::Withdrawn: return RoutesEncsModel::tr("Withdraw");
    default: return noData();
    }
}

/// Each cell once, in the order in which the route reaches them.
ChartCells cellsAlong(const RouteSP &route, quint64 startSecs)
{
    const auto engine = requireRouteManager("sdkManager is nullptr", "routesManager is nullptr");
    if (!engine)
        return {};
    std::vector<ChartCells> groups;
    // A failed query returns the same empty list as a route without charts, and findCharts shows
    // one message for both.
    ECS_REQUIRE(engine->getRouteCoverageDatasets(route, startSecs, groups), "getRouteCoverageDatasets failed",
                return {});
    ChartCells cells;
    // Cells are compared with isSameCell and not by pointer, so two objects for one cell count
    // once, at the place of the first: groups {A, B} and {B, C} give A, B, C. Null entries are
    // dropped here, which lets data and writeReport dereference the list entries without a check.
    for (const ChartCells &group : groups) {
        for (const auto &cell : group) {
            if (cell && std::ranges::none_of(cells, [&](const auto &listed) { return listed->isSameCell(cell); }))
                cells.push_back(cell);
        }
    }
    return cells;
}

/// Empty for a cell that cannot be read.
QString reportLine(const IChartCell &cell, qint64 dateMs)
{
    QString dataset;
    QString name;
    int edition = 0;
    int update = 0;
    bool isOfficial = false;
    // These six values are required: if one is missing, the cell is left out of the report, since
    // an empty string adds no line. Information and permit are optional and become an empty field
    // and "n/d".
    if (!cell.getDatasetName(dataset) || !cell.getName(name) ||
        !cell.getAttributeValueT(CellAttribute::Edition, edition) ||
        !cell.getAttributeValueT(CellAttribute::UpdateNumber, update) ||
        !attribute(cell, CellAttribute::UpdateDate).isValid() ||
        !cell.getAttributeValueT(CellAttribute::Official, isOfficial))
        return {};
    // The order has to match the nine titles of the header in writeReport.
    const QStringList fields{dataset,
                             name,
                             QString::number(edition),
                             QString::number(update),
                             dateText(cell, CellAttribute::UpdateDate),
                             isOfficial ? RoutesEncsModel::tr("Official") : RoutesEncsModel::tr("Unofficial"),
                             attribute(cell, CellAttribute::Information).toString(),
                             dateText(cell, CellAttribute::PermitExpiry),
                             actualityText(cell, dateMs)};
    return fields.join(';') + ";\n";
}

bool writeReport(const QString &directory, QString routeName, const ChartCells &cells, qint64 dateMs)
{
    ECS_TRACE << "Exporting the charts along the route to " << directory;
    // The last column holds the status on the voyage date, so its title carries that date, while
    // the file name carries the current day.
    QString report = RoutesEncsModel::tr("SET;NAME;EDITION No;UPDATE No; UPDATE DATE; EDITION;INFORMATION;PERMIT;In ") +
                     QDateTime::fromMSecsSinceEpoch(dateMs).toString(kReportDateFormat) + '\n';
    for (const auto &cell : cells)
        report += reportLine(*cell, dateMs);

    // The name may come from an imported file.
    routeName = support::fileNameOf(routeName, RoutesEncsModel::tr("Route"), kLongestReportName).replace(' ', '_');
    const QString today = support::Clock::now().toString(kReportDateFormat);
    // "Encs_" is 5 bytes and the underscore, day and extension are 15, together 20, or five
    // characters at four bytes each, which is what kLongestReportName holds back.
    const auto written = support::writeFile(directory + "/Encs_" + routeName + '_' + today + ".csv", report.toUtf8());
    ECS_REQUIRE(written, written.error, return false);
    return true;
}

} // namespace

int RoutesEncsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_cells.size());
}

QVariant RoutesEncsModel::data(const QModelIndex &index, int role) const
{
    // The column plays no part: a row answers by role alone, and a row outside the list gives an
    // empty value.
    const auto *listed = elementAt(m_cells, index.row());
    if (!listed)
        return {};
    const IChartCell &cell = **listed;
    // Names and information came with the charts.
    QString name;
    switch (role) {
    case nameRole: return cell.getName(name) ? support::shownNameOf(name) : QVariant();
    case dsNameRole: return cell.getDatasetName(name) ? support::shownNameOf(name) : QVariant();
    // Update number 0, or one that cannot be read, shows "n/d" even if the cell has an update
    // date; the report prints the date for number 0.
    case lastUpdateRole:
        return attribute(cell, CellAttribute::UpdateNumber).toInt() == 0 ? noData()
                                                                         : dateText(cell, CellAttribute::UpdateDate);
    case infoRole: return support::shownNameOf(attribute(cell, CellAttribute::Information, noData()).toString());
    case editionRole: return attribute(cell, CellAttribute::Edition, noData());
    case updateRole: return attribute(cell, CellAttribute::UpdateNumber, noData());
    case certRole:
        // The expiry is tested before dateText does the same, so that "to " is not put in front of
        // "n/d".
        return attribute(cell, CellAttribute::PermitExpiry).toLongLong() == 0
                   ? noData()
                   : tr("to ") + dateText(cell, CellAttribute::PermitExpiry);
    case officialRole: return attribute(cell, CellAttribute::Official, noData());
    // Asked of the layer at each read, since the model keeps no flag of its own; without a layer
    // the answer is false.
    case coverRole: return m_cellBoundaryLayer && m_cellBoundaryLayer->isCellBoundaryShown(*listed);
    case actualRole: return actualityText(cell, m_routeDateMs);
    default: return {};
    }
}

QHash<int, QByteArray> RoutesEncsModel::roleNames() const
{
    return roleNamesOf<Role>();
}

QString RoutesEncsModel::routeName() const
{
    ECS_REQUIRE(m_route, "route is nullptr", return {});
    return shownNameOf(*m_route);
}

void RoutesEncsModel::findCharts(qulonglong startSecs)
{
    ECS_REQUIRE_AT(Info, !m_isBusy, "findCharts already in progress", return);
    ECS_REQUIRE(m_route, "route is nullptr", return);
    m_routeDateMs = static_cast<qint64>(startSecs) * kMsPerSecond;
    setBusy(true);
    // The query works on a copy of the route, so a later change of the shared one, such as a new
    // departure time, does not reach it.
    m_jobs.run([route = std::make_shared<Route>(*m_route), startSecs] { return cellsAlong(route, startSecs); },
               [this](ChartCells cells) {
                   // An empty result leaves the previous rows in place. The busy flag is cleared
                   // on both paths, or later searches and exports would be refused.
                   if (cells.empty())
                       emit showInfo(tr("Failed to find charts. See logs for details."));
                   else
                       setCells(std::move(cells));
                   setBusy(false);
               });
}

void RoutesEncsModel::setCells(ChartCells cells)
{
    // Looked up when the first cells arrive and then kept; a failed lookup is tried again with the
    // next non-empty list.
    if (!m_cellBoundaryLayer && !cells.empty())
        m_cellBoundaryLayer = requireMainLayer<ICellBoundaryLayer>(Layer::CellBoundary);
    beginResetModel();
    m_cells = std::move(cells);
    endResetModel();
}

void RoutesEncsModel::centerCell(int row) const
{
    const auto *cell = elementAt(m_cells, row);
    if (!cell)
        return;
    // A missing edge becomes NaN, which makes the coordinate invalid and leaves the chart where it
    // is; a 0 would pass as a real position.
    const auto degrees = [&](CellAttribute id) { return attribute(**cell, id, qQNaN()).toDouble(); };
    const QGeoCoordinate corner(degrees(CellAttribute::SouthLatitude), degrees(CellAttribute::WestLongitude));
    const QGeoCoordinate opposite(degrees(CellAttribute::NorthLatitude), degrees(CellAttribute::EastLongitude));
    // Goes half the great-circle distance from the south-west corner towards the north-east one.
    // This also holds across the 180th meridian: between 179 E and 179 W the midpoint lies near
    // 180, where averaging the longitudes would give 0.
    if (corner.isValid() && opposite.isValid())
        centerMainChart(corner.atDistanceAndAzimuth(corner.distanceTo(opposite) / 2, corner.azimuthTo(opposite)));
}

void RoutesEncsModel::showCellBorder(int row, bool isShow)
{
    const auto *cell = elementAt(m_cells, row);
    ECS_REQUIRE(cell, "bad index", return);
    ECS_REQUIRE(m_cellBoundaryLayer, "layer nullptr", return);
    if (isShow ? m_cellBoundaryLayer->showCellBoundaries({*cell}) : m_cellBoundaryLayer->hideCellBoundaries({*cell}))
        emit dataChanged(index(row, 0), index(row, kColumnCount - 1), {coverRole});
}

void RoutesEncsModel::clear()
{
    // Has to come before setCells, because m_cells tells the layer which outlines to hide.
    if (m_cellBoundaryLayer)
        m_cellBoundaryLayer->hideCellBoundaries(m_cells);
    setCells({});
}

QStringList RoutesEncsModel::getExportMedia() const
{
    return ecsUtils::getAvaliableFlashes();
}

void RoutesEncsModel::exportEncs(const QString &path)
{
    ECS_REQUIRE_AT(Info, !m_isBusy, "exportEncs already in progress", return);
    ECS_REQUIRE(m_route, "route is nullptr", return);
    if (m_cells.empty()) {
        emit showInfo(tr("No cells to export."));
        return;
    }
    setBusy(true);
    // Name, cells and date are captured by value, so clear can empty the list while the file is
    // being written. An empty path skips the writing and is reported as a failure.
    m_jobs.run([path, name = routeName(), cells = m_cells,
                dateMs = m_routeDateMs] { return !path.isEmpty() && writeReport(path, name, cells, dateMs); },
               [this](bool isWritten) {
                   emit showInfo(isWritten ? tr("Report has been successfully exported.")
                                           : tr("An error occurred while exporting: cannot open file."));
                   setBusy(false);
               });
}

void RoutesEncsModel::setBusy(bool isBusy)
{
    support::setAndNotify(this, m_isBusy, isBusy, &RoutesEncsModel::isBusyChanged);
}

} // namespace qorvanta::ecs::gui
