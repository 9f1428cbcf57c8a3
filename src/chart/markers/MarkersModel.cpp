/*
 * Reads markers from the database into table rows and pushes them to the markers layers of the
 * main and overview scenes. An edit made through the table goes first to the database, then into
 * the rows, then through sendMarkersToSdk, which works out distances and bearings before handing
 * the rows over; a failed write therefore leaves rows and layers as they were. A drag step runs
 * the other way, row first and database second. The constructor only loads rows, so initialize
 * must follow before anything reaches the scenes or reacts to the ship's movement.
 */
#include "chart/markers/MarkersModel.h"

#include "core/App.h"
#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "core/WriteFailures.h"
#include "core/ecsUtils.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ToolLayers.h"
#include "platform/markers/IMarkersDatabase.h"
#include "platform/support/Notify.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qorvanta::ecs::gui {

namespace {

constexpr int kColumnCount = 7;
constexpr double kMaxLatitude = 90;
constexpr double kMaxLongitude = 180;

// Rounding comes before the modulo so that a bearing just under a full turn does not print as
// 360.00°: 359.996 rounds to 360.00, and fmod brings it to 0.00°.
QString bearingText(double degrees)
{
    return QString::number(std::fmod(std::round(degrees * 100) / 100, 360), 'f', 2) + QStringLiteral("°");
}

const Column<Marker> kColumns[] = {
    {"IndexRole", nullptr, [](const Marker &m) { return uint(m.index); }},
    {"LatRole", nullptr, [](const Marker &m) { return ecsUtils::latToStr(m.position.latitude()); }},
    {"LonRole", nullptr, [](const Marker &m) { return ecsUtils::lonToStr(m.position.longitude()); }},
    {"DistanceRole", nullptr, [](const Marker &m) { return QString::number(m.distance); }},
    {"PelengRole", nullptr, [](const Marker &m) { return bearingText(m.bearing); }},
    {"ReversePelengRole", nullptr, [](const Marker &m) { return bearingText(m.reverseBearing); }},
};

/// Reads 45°30.000'S. Minutes above 59 carry into the degrees, which stop at the limit.
std::optional<double> parseCoordinate(const QString &text, double limit, QChar negativeHemisphere)
{
    // Cuts the minute mark and the hemisphere letter: 45°30.000'S becomes 45 and 30.000, so 45 +
    // 30 / 60 = 45.5, and the S makes it -45.5.
    const QStringList parts = text.left(text.size() - 2).split(QStringLiteral("°"));
    if (parts.size() != 2)
        return std::nullopt;
    bool hasDegrees = false, hasMinutes = false;
    const double value = parts[0].toDouble(&hasDegrees) + parts[1].toDouble(&hasMinutes) / 60;
    if (!hasDegrees || !hasMinutes || !(value >= -limit))
        return std::nullopt;
    // 89°75.000'N adds up to 90.25 and is held at 90.
    return std::min(value, limit) * (text.endsWith(negativeHemisphere) ? -1 : 1);
}

} // namespace

MarkersModel::MarkersModel(QObject *parent) : TableModel(kColumns, parent)
{
    const auto database = app().getMarkersDatabase();
    ECS_REQUIRE(database, "markersDB is nullptr", return);
    std::vector<Marker> markers;
    // A failed read does not stop the model: it starts with what the vector holds, and
    // takeStoredMarkers can add the rest later.
    if (!database->getAllMarkers(markers))
        ECS_ERROR << "Getting all markers error";
    setRows(std::move(markers));
}

void MarkersModel::initialize()
{
    whenStoreWritesAgain(DataStore::Markers, this, [this] { takeStoredMarkers(); });
    sendMarkersToSdk();
    if (const vessel::OwnShip *ownShip = app().GetOwnShip())
        connect(ownShip, &vessel::OwnShip::positionChanged, this, &MarkersModel::onOwnshipPositionChanged);
}

// Merges by number. With 1, 2 and 4 shown and 1, 2, 3 and 5 stored, 3 is added and 5 is left out
// because the limit is reached.
void MarkersModel::takeStoredMarkers()
{
    const auto database = app().getMarkersDatabase();
    ECS_REQUIRE(database, "markersDB is nullptr", return);
    std::vector<Marker> stored;
    if (!database->getAllMarkers(stored))
        return;
    // Those shown already stay as they are: each was stored under its number, which the file cannot give twice.
    std::vector<Marker> markers = rows();
    for (const Marker &marker : stored) {
        if (rowOf(marker.index) < 0 && markers.size() < kMaxMarkers)
            markers.push_back(marker);
    }
    // Markers are only ever added above, so an equal count means nothing is new and the layers
    // need no update.
    if (markers.size() == rows().size())
        return;
    std::ranges::sort(markers, {}, &Marker::index);
    setRows(std::move(markers));
    sendMarkersToSdk();
}

int MarkersModel::columnCount(const QModelIndex &) const
{
    return kColumnCount;
}

void MarkersModel::setBtnPlacePressed(bool btnPlacePressed)
{
    support::setAndNotify(this, m_btnPlacePressed, btnPlacePressed, &MarkersModel::btnPlacePressedChanged);
}

void MarkersModel::setBtnReplacePressed(bool btnReplacePressed)
{
    support::setAndNotify(this, m_btnReplacePressed, btnReplacePressed, &MarkersModel::btnReplacePressedChanged);
}

void MarkersModel::createMarker(QGeoCoordinate coords)
{
    // At the limit the request is dropped without a message.
    if (rows().size() >= kMaxMarkers)
        return;
    // Takes the lowest free number, so a deleted marker's number is used again: with 1, 2 and 4
    // present the new one is 3. Fewer than four rows means that a number from 1 to 4 is always
    // free.
    Marker marker{1, coords};
    while (rowOf(marker.index) >= 0)
        ++marker.index;

    // The marker is stored before it is shown, so a failed insert leaves no row that the database
    // does not know.
    const auto database = app().getMarkersDatabase();
    ECS_REQUIRE(database, "markersDB is nullptr", return);
    ECS_REQUIRE(database->insertMarker(marker), "Inserting marker error", return);

    std::vector<Marker> markers = rows();
    markers.push_back(marker);
    // A reused number belongs between the others, not at the end where push_back put it.
    std::ranges::sort(markers, {}, &Marker::index);
    setRows(std::move(markers));
    sendMarkersToSdk();
}

void MarkersModel::placeMarkerInCenter()
{
    const ISDKScene *scene = requireMainScene();
    if (!scene)
        return;
    QGeoCoordinate centre;
    ECS_REQUIRE(scene->getCenter(centre), "failed to get coordinates", return);
    createMarker(centre);
}

// The other markers keep their numbers; only their rows move up. The check of rowAt covers both
// the dereference and the erase below, as nothing in between changes the rows.
void MarkersModel::btnMarkerDeleteClicked(int row)
{
    ECS_REQUIRE(rowAt(row), "row is larger than markers size", return);
    const auto database = app().getMarkersDatabase();
    ECS_REQUIRE(database, "markersDB is nullptr", return);
    ECS_REQUIRE(database->removeMarker(rowAt(row)->index), "Removing marker error", return);

    std::vector<Marker> markers = rows();
    markers.erase(markers.begin() + row);
    setRows(std::move(markers));
    sendMarkersToSdk();
}

// Takes the marker's number, not its row. An unknown number does nothing.
void MarkersModel::deleteMarker(int id)
{
    if (const int row = rowOf(id); row >= 0)
        btnMarkerDeleteClicked(row);
}

void MarkersModel::markerCenterMap(int row)
{
    ECS_REQUIRE(rowAt(row), "row is larger than markers size", return);
    if (ISDKScene *scene = requireMainScene(); scene && !scene->setCenter(rowAt(row)->position))
        ECS_ERROR << "setGeoCentr error";
}

void MarkersModel::setMarkerLatitude(int row, QString latitude)
{
    // A text that cannot be parsed leaves the marker where it is. The row is checked here because
    // moveMarker dereferences it without a check of its own.
    if (const auto value = parseCoordinate(latitude, kMaxLatitude, 'S'); value && rowAt(row))
        moveMarker(row, {*value, rowAt(row)->position.longitude()});
}

void MarkersModel::setMarkerLongitude(int row, QString longitude)
{
    // A longitude beyond the limit stops at 180 and does not wrap to the other hemisphere.
    if (const auto value = parseCoordinate(longitude, kMaxLongitude, 'W'); value && rowAt(row))
        moveMarker(row, {rowAt(row)->position.latitude(), *value});
}

// The row must exist; both callers check it.
void MarkersModel::moveMarker(int row, const QGeoCoordinate &position)
{
    Marker moved = *rowAt(row);
    // Entering the same coordinate again costs no database write.
    if (moved.position == position)
        return;
    moved.position = position;

    const auto database = app().getMarkersDatabase();
    ECS_REQUIRE(database, "markersDB is nullptr", return);
    ECS_REQUIRE(database->updateMarker(moved), "Updating marker error", return);
    // The copy still carries the distance and bearings of the old position; sendMarkersToSdk
    // replaces them next.
    changeRow(row, [&](Marker &marker) { marker = moved; });
    sendMarkersToSdk();
}

void MarkersModel::updateMarkerPosition(int id, const QGeoCoordinate &position)
{
    const int row = rowOf(id);
    // Leaves when the number has no row, before rowAt(row) is dereferenced below. The row follows
    // the drag even if the write after it fails.
    if (!changeRow(row, [&](Marker &marker) { marker.position = position; }))
        return;

    const auto database = app().getMarkersDatabase();
    ECS_REQUIRE(database, "markersDB is nullptr", return);
    if (!database->updateMarker(*rowAt(row)))
        ECS_ERROR << "Updating marker error";

    // Only the figures are recalculated here. The rows go to the layers at the next
    // sendMarkersToSdk, for example when the ship moves.
    const vessel::OwnShip *ownShip = app().GetOwnShip();
    ECS_REQUIRE(ownShip, "ownship is nullptr", return);
    calculateMarkers(ownShip->position());
}

// The signal's arguments are not needed, since sendMarkersToSdk reads the position from the ship
// itself.
void MarkersModel::onOwnshipPositionChanged(double, double)
{
    sendMarkersToSdk();
}

int MarkersModel::rowOf(int id) const
{
    const auto found = std::ranges::find(rows(), id, &Marker::index);
    return found == rows().end() ? -1 : int(found - rows().begin());
}

void MarkersModel::sendMarkersToSdk()
{
    const vessel::OwnShip *ownShip = app().GetOwnShip();
    ECS_REQUIRE(ownShip, "ownship is nullptr", return);
    const QGeoCoordinate position = ownShip->position();
    // Must come before setMarkers, which passes on the rows with their distances and bearings.
    calculateMarkers(position);

    ECS_REQUIRE(app().GetGui(), "gui is nullptr", return);
    for (const QString &name : {kMainScene, kOverviewScene}) {
        // A scene that does not exist is passed over quietly. One that exists but lacks its engine
        // scene or layer is reported, and the loop still goes on to the other scene.
        if (!app().GetGui()->getScene(name))
            continue;
        const ISDKScene *scene = sdkScene(name);
        ECS_REQUIRE(scene, "sdk scene is nullptr", continue);
        auto *layer = dynamic_cast<IMarkersLayer *>(scene->getLayer(Layer::Markers));
        ECS_REQUIRE(layer, "markers layer is nullptr", continue);
        layer->setMarkers(position, rows());
    }
}

// The engine writes its results straight into each row through the last three arguments. Without
// an engine the rows keep their earlier values.
void MarkersModel::calculateMarkers(const QGeoCoordinate &ownShip)
{
    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk is nullptr", return);
    // Where the engine has no answer it leaves the marker's values as they were.
    changeAllRows([&](Marker &marker) {
        sdk->calculateGreatCircleDistance(ownShip.latitude(), ownShip.longitude(), marker.position.latitude(),
                                          marker.position.longitude(), marker.distance, marker.bearing,
                                          marker.reverseBearing);
    });
}

} // namespace qorvanta::ecs::gui
