/*
 * Manages points of interest: listing, adding, moving, hiding and deleting them, and starting a
 * voyage to one. Changes are written to the logbook, and a reload then rebuilds the rows from it;
 * a change made during a load causes a second load once the first has ended. Which points are
 * visible is remembered by mark number outside the rows, so it outlasts a reload. Bearing and
 * distance from the ship are worked out here and kept in the cog and sog fields of the rows. A
 * route to a point starts at once, or waits until the running voyage has been stopped.
 */
#include "logbook/PointsOfInterestsModel.h"

#include "core/GuiBase.h"
#include "core/ecsUtils.h"
#include "logbook/LogbookFormat.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISdkManager.h"
#include "platform/support/Clock.h"
#include "routes/VoyageProcessor.h"
#include "settings/Settings.h"

#include <QRegularExpression>

namespace qorvanta::ecs::gui {

using namespace logbookFormat;

namespace {

constexpr wchar_t kRouteUid[] = L"route_to_poi";

// Overwrites cog with the bearing from the ship to the point and sog with the distance between
// them. If either position is invalid both become kNoValue, so a row never has one without the
// other.
void fillPelengDist(LogRecordOperationalMark &point, const QGeoCoordinate &ship)
{
    const QGeoCoordinate position(point.lat, point.lon);
    const bool known = ship.isValid() && position.isValid();
    point.cog = known ? ship.azimuthTo(position) : kNoValue;
    point.sog = known ? ecsUtils::convertMetersToNm(ship.distanceTo(position)) : kNoValue;
}

// Accepts degrees, minutes with an optional fraction and one of the given letters, and nothing
// around them. With "NS", 59°56.3'N matches; the same text fails with "EW", which keeps a latitude
// from being entered as a longitude.
bool isCoordinateText(const QString &text, const QString &hemispheres)
{
    return QRegularExpression(QStringLiteral(R"(^\d{1,3}°\d{1,2}(\.\d+)?'[%1]$)").arg(hemispheres))
        .match(text)
        .hasMatch();
}

// Builds a route with two waypoints, the ship and then the point, both with the turn radius, speed
// and deviations from the vessel settings.
RouteSP routeTo(const LogRecordOperationalMark &point, const QGeoCoordinate &ship)
{
    using settings::VesselSettings;
    auto route = std::make_shared<Route>();
    route->uid = kRouteUid;
    route->name = QString::fromStdString(point.name.value_or("")).toStdWString();
    route->timeChanged = support::Clock::now().toSecsSinceEpoch();
    for (const QGeoCoordinate &position : {ship, QGeoCoordinate(point.lat, point.lon)}) {
        Waypoint waypoint;
        waypoint.coordinate = position;
        // Read before the push, so the ids are 0 for the ship and 1 for the point.
        waypoint.id = int(route->waypoints.size());
        waypoint.turnRadius = settings::get(VesselSettings::TURN_RADIUS).toDouble();
        waypoint.plannedSpeed = settings::get(VesselSettings::ECONOMIC_SPEED).toDouble();
        waypoint.devPort = settings::get(VesselSettings::DEVIATION_PORT).toDouble();
        waypoint.devStar = settings::get(VesselSettings::DEVIATION_STBD).toDouble();
        route->waypoints.push_back(waypoint);
    }
    return route;
}

} // namespace

PointsOfInterestsModel::PointsOfInterestsModel(QObject *parent)
    : MarksModel(pointColumns(), Layer::PointsOfInterest, parent)
{
    // Runs when a load ends. The selection is announced again because the rows may have been
    // replaced; a point that is gone gives row -1. A reload asked for in the meantime is queued,
    // so it starts only after this signal has been handled, and the flag is cleared first so that
    // it runs once.
    connect(this, &LogbookBaseModel::busyChanged, this, [this](bool busy) {
        if (busy)
            return;
        emit selectRow(getIndexByNumber(m_currentPoiNumber));
        if (std::exchange(m_reloadWanted, false))
            QMetaObject::invokeMethod(this, &PointsOfInterestsModel::reload, Qt::QueuedConnection);
    });
}

// Built once and kept in a static, because the base class gets only a span of it. To the shared
// columns it adds the place, the visibility and the distance as a plain number for views that need
// the value and not its text.
std::span<const Column<POI>> PointsOfInterestsModel::pointColumns()
{
    static const auto columns = [] {
        auto all =
            markColumns([](const POI &r) { return r.cog == kNoValue ? noData() : decimal(r.cog, "°"); },
                        [](const POI &r) { return r.sog == kNoValue ? QVariant(kNoValue) : decimalOrNone(r.sog); });
        all.push_back({"indexRole", nullptr, [](const POI &r) { return r.place; }});
        all.push_back({"visibleRole", nullptr, [](const POI &r) { return r.visible; }});
        all.push_back({"distanceRole", nullptr, [](const POI &r) { return r.sog; }});
        return all;
    }();
    return columns;
}

// A missing ship or voyage processor only means that its connection is left out; the result is
// true either way.
bool PointsOfInterestsModel::initialize()
{
    if (const vessel::OwnShip *ship = app().GetOwnShip())
        connect(ship, &vessel::OwnShip::positionChanged, this, [this](double lat, double lon) {
            reportNavInfo({lat, lon});
        });
    // Queued, because the processor reports a request as finished before it lets go of the route.
    if (const auto *processor = app().GetVoyageProcessor())
        connect(processor, &voyage::VoyageProcessor::isVoyageStatusProcessingChanged, this,
                &PointsOfInterestsModel::activatePendingRoute, Qt::QueuedConnection);
    return true;
}

void PointsOfInterestsModel::asyncRefresh()
{
    // Covers the whole time from 0 up to now, as points of interest are listed regardless of the
    // period chosen for other records.
    setQuery({0, std::uint64_t(support::Clock::nowMs()), 1});
    loadMarks("POIModel refresh", [this](std::vector<POI> points) {
        if (m_reloadWanted)
            return; // read before the latest change
        // Taken once before the loop, so that all rows are measured from the same ship position.
        const QGeoCoordinate ship = shipPosition();
        for (int place = 0; POI & point : points) {
            fillPelengDist(point, ship);
            point.place = ++place;
            // A row from the store starts hidden; this restores the user's choice by number, since
            // rows may have shifted.
            point.visible = m_visibleNumbers.contains(point.number);
        }
        setRows(std::move(points));
        redraw();
    });
}

/// Unlike a plain refresh, it is not lost while a load is running.
void PointsOfInterestsModel::reload()
{
    // Must come before refresh(), which may itself start a load and make isRefreshing() true. If a
    // load is running, the flag makes its result be dropped and a new load follow; if not, the
    // flag is cleared and the refresh below does the work.
    m_reloadWanted = isRefreshing();
    refresh({}, {}, 0);
}

// Replaces the layer's whole set, so hidden points vanish by being left out. Copying into Mark
// drops the fields that only the table uses.
void PointsOfInterestsModel::redraw()
{
    std::vector<Mark> visible;
    std::ranges::copy_if(rows(), std::back_inserter(visible), &POI::visible);
    if (IOperationalMarksLayer *points = layer())
        points->setMarks(visible);
}

// A running load may have read the mark before it was edited and would bring the old values back,
// so another load is requested. The layer is updated right away in both cases.
bool PointsOfInterestsModel::updateSdkMark(const Mark &mark)
{
    if (isRefreshing())
        reload();
    return MarksModel::updateSdkMark(mark);
}

void PointsOfInterestsModel::addPOI(const QGeoCoordinate &coordinate)
{
    const auto logbook = openLogBook();
    if (!logbook)
        return;
    POI point(newMark(coordinate));
    // The coordinate is tested first, so an invalid one never reaches the store. The number is
    // used only after the insert has succeeded.
    ECS_REQUIRE(coordinate.isValid() && logbook->addOperationalMark(point), "insert failed", return);
    settings::set(settings::ChartSettings::EVENTS, true);

    m_visibleNumbers.insert(point.number);
    point.visible = true;
    // Counted before the row is appended: with 7 rows present the new one gets place 8.
    point.place = rowCount() + 1;
    fillPelengDist(point, shipPosition());
    appendRow(point);
    if (addMarkToSdk(point))
        reload();
}

void PointsOfInterestsModel::deletePOI(int number)
{
    const auto logbook = app().getLogBook();
    ECS_REQUIRE(logbook, "logbook is nullptr", return);
    if (logbook->deleteOperationalMark(number))
        reload();
}

// Rows are turned into mark numbers inside the loop, and the reload waits until the end, so the
// indexes keep their meaning throughout. An index without a row is skipped and the others are
// still deleted.
void PointsOfInterestsModel::deletePoints(const std::vector<int> &indexes)
{
    const auto logbook = app().getLogBook();
    ECS_REQUIRE(logbook, "logbook is nullptr", return);
    for (const int index : indexes) {
        if (const POI *point = rowAt(index))
            logbook->deleteOperationalMark(point->number);
    }
    reload();
}

// All or nothing: one bad index and no point changes. The set of numbers is updated first, and
// then each row's flag is derived from it, so the two cannot drift apart.
void PointsOfInterestsModel::setPOIVisibility(bool vis, const std::vector<int> &indexes)
{
    if (!std::ranges::all_of(indexes, [this](int index) { return rowAt(index) != nullptr; }))
        return;
    for (const int index : indexes) {
        if (vis)
            m_visibleNumbers.insert(rowAt(index)->number);
        else
            m_visibleNumbers.remove(rowAt(index)->number);
    }
    changeAllRows([this](POI &point) { point.visible = m_visibleNumbers.contains(point.number); });
    redraw();
}

// The text is checked before it is parsed, so strToLat() gets only text of the expected form. A
// refused text and a failed store write end in the same error message.
void PointsOfInterestsModel::setMarkLat(int index, const QString &lat)
{
    ECS_REQUIRE(rowAt(index), "bad index", return);
    if (!isCoordinateText(lat, "NS") || !movePoint(index, &Mark::lat, ecsUtils::strToLat(lat)))
        ECS_ERROR << "Failed to update POI lat";
}

void PointsOfInterestsModel::setMarkLon(int index, const QString &lon)
{
    ECS_REQUIRE(rowAt(index), "bad index", return);
    if (!isCoordinateText(lon, "EW") || !movePoint(index, &Mark::lon, ecsUtils::strToLon(lon)))
        ECS_ERROR << "Failed to update POI lon";
}

// Expects a valid index, which both callers check. `coordinate` selects the field to change, so
// latitude and longitude share this code. The change is made on a copy and stored before the row
// is touched; a failed write returns false and leaves the table as it was.
bool PointsOfInterestsModel::movePoint(int index, double Mark::*coordinate, double value)
{
    POI moved = *rowAt(index);
    // exchange() puts the new value into the copy and returns the old one, so this compares old
    // with new. An unchanged position counts as success and skips the write.
    if (qFuzzyCompare(std::exchange(moved.*coordinate, value), value))
        return true;
    const auto logbook = app().getLogBook();
    if (!logbook || !logbook->updateOperationalMarkPosition(moved.number, moved.lat, moved.lon))
        return false;

    // Bearing and distance still refer to the old position here and must be renewed before the row
    // is replaced.
    fillPelengDist(moved, shipPosition());
    changeRow(index, [&moved](POI &point) { point = moved; });
    updateSdkMark(moved);
    return true;
}

// Gives a row counted from 0, one less than the place shown, or -1 when the number is not loaded.
int PointsOfInterestsModel::getIndexByNumber(int number) const
{
    const auto point = std::ranges::find(rows(), std::uint32_t(number), &POI::number);
    return point == rows().end() ? -1 : int(point - rows().begin());
}

// "Unknown" means that there is no such row; a point without a name gives an empty text.
QString PointsOfInterestsModel::getNameByIndex(int index) const
{
    return rowAt(index) ? QString::fromStdString(rowAt(index)->name.value_or("")) : tr("Unknown");
}

QString PointsOfInterestsModel::getDescriptionByIndex(int index) const
{
    return rowAt(index) ? getMarkDescription(index) : tr("Unknown");
}

// Reports at once, so that the display does not keep the previous point's values until the ship
// next moves.
void PointsOfInterestsModel::setCurrentPoiNumber(int number)
{
    m_currentPoiNumber = number;
    reportNavInfo(shipPosition());
}

// Called for each ship position and when the choice changes; -1 means that no point is chosen, and
// nothing is sent. If the chosen point is not loaded, the invalid position makes both values
// kNoValue, which clears what listeners show.
void PointsOfInterestsModel::reportNavInfo(const QGeoCoordinate &ship)
{
    if (m_currentPoiNumber == -1)
        return;
    const POI *current = rowAt(getIndexByNumber(m_currentPoiNumber));
    // Works on a copy, so the row keeps the values from its last load or edit.
    Mark point = current ? Mark(*current) : Mark();
    fillPelengDist(point, current ? ship : QGeoCoordinate());
    emit navInfoChanged(point.cog, point.sog);
}

QString PointsOfInterestsModel::createRouteToPoi(int index)
{
    const QString failure = activationFailure();
    ECS_REQUIRE(rowAt(index), "bad index", return failure);
    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdkManager is nullptr", return failure);
    ECS_REQUIRE(sdk->getRoutesManager(), "routesManager is nullptr", return failure);
    ECS_REQUIRE(app().GetOwnShip(), "ownship is nullptr", return failure);
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return {});
    voyage::VoyageProcessor *processor = app().GetVoyageProcessor();
    ECS_REQUIRE(processor, "voyageProcessor is nullptr", return failure);

    // The route starts where the ship is at the time of the request, even if it has to wait for
    // the old voyage to stop.
    const RouteSP route = routeTo(*rowAt(index), shipPosition());
    if (processor->isVoyageActivated()) {
        // The monitored route is not given up for one that cannot start.
        ECS_REQUIRE(shipPosition().isValid(), "Coordinates invalid", return failure);
        ECS_REQUIRE(!processor->isVoyageStatusProcessing() && processor->deactivateVoyage(), "failed to stop voyage",
                    return failure);
        // Stopping a voyage is not finished when deactivateVoyage() returns. The route is kept
        // until the processor reports that it is no longer busy, and activatePendingRoute() then
        // starts it.
        m_pendingRoute = route;
    } else if (!processor->activateVoyage(route, 0)) {
        return failure;
    }
    return tr("Voyage starting...");
}

// Runs on every change of the processor's busy state, so it usually finds nothing pending or the
// processor still at work, and returns. The pending route is taken out before activation, so a
// further state change cannot start it twice.
void PointsOfInterestsModel::activatePendingRoute()
{
    voyage::VoyageProcessor *processor = app().GetVoyageProcessor();
    if (!m_pendingRoute || !processor || processor->isVoyageStatusProcessing())
        return;
    // If the old voyage could not be stopped, the processor refuses, and the request is forgotten.
    if (!processor->activateVoyage(std::exchange(m_pendingRoute, nullptr), 0))
        showMessage(activationFailure());
}

} // namespace qorvanta::ecs::gui
