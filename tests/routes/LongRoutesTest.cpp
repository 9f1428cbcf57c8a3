// Routes of many thousand waypoints: stored in the background, and kept out of the editor.

#include "core/GuiBase.h"
#include "platform/routes/IRoutesDatabase.h"
#include "routes/RouteFixtures.h"

namespace test {
namespace {

RouteSP routeOf(int waypoints, const std::wstring &uid)
{
    auto route = std::make_shared<Route>();
    route->uid = uid;
    route->name = L"Survey";
    for (int i = 0; i < waypoints; ++i) {
        Waypoint &waypoint = route->waypoints.emplace_back();
        waypoint.coordinate = from(from(kDeparture, 90, 0.05 * (i % 100)), 0, 0.01 * (i / 100));
        waypoint.id = i;
    }
    return route;
}

std::optional<Route> stored(const std::wstring &uid)
{
    Route route;
    const auto database = app().getRoutesDatabaseManager()->routesDatabase().lock();
    return database->getRoute(uid, route) ? std::optional(route) : std::nullopt;
}

class LongRoutes : public Test
{
protected:
    RoutesListModel &list() { return h.model<RoutesListModel>(); }

    int rowOf(const std::wstring &uid)
    {
        for (int row = 0; row < list().rowCount(); ++row) {
            if (cell(list(), row, RoutesListModel::UidRole) == QString::fromStdWString(uid))
                return row;
        }
        return -1;
    }

    /// Stores a route long enough that its writes take a while, then sets its departure twice, the second time while
    /// the first is still being written.
    void setDepartureTwice(const std::wstring &uid)
    {
        ASSERT_TRUE(store().addRoute(routeOf(20'000, uid)));
        settle();
        for (const std::int64_t etd : {1'800'000'000, 1'800'000'600})
            list().setRouteEtd(0, QVariant::fromValue(etd));
    }

    Harness h;
};

TEST_F(LongRoutes, OnlyARouteWithinTheEditorsLimitIsOpened)
{
    openRoutes(h);
    for (const int waypoints : {RoutesEditModel::kMostWaypoints, RoutesEditModel::kMostWaypoints + 1}) {
        const std::wstring uid = L"long" + std::to_wstring(waypoints);
        ASSERT_TRUE(store().addRoute(routeOf(waypoints, uid)));
        h.click("routeRow" + QString::number(rowOf(uid)));
        h.click("routeEdit");
        auto &editor = h.model<RoutesEditModel>();
        const bool isEditable = waypoints <= RoutesEditModel::kMostWaypoints;
        EXPECT_EQ(editor.rowCount(), isEditable ? waypoints : 0) << waypoints;
        EXPECT_EQ(h.shows(QStringLiteral("The route has %1 waypoints").arg(waypoints)), !isEditable) << waypoints;
        if (!isEditable) {
            // Whole, clear of the route panel, and for as long as any other refusal.
            const QString refusal =
                QStringLiteral("The route has %1 waypoints: only a route of at most %2 can be edited.")
                    .arg(waypoints)
                    .arg(RoutesEditModel::kMostWaypoints);
            const QQuickItem &message = h.item("messageText");
            EXPECT_EQ(message.property("text"), refusal);
            const QQuickItem &panel = h.item("rightLayout");
            const QRectF shown = message.mapRectToScene(message.boundingRect());
            EXPECT_LE(shown.right(), panel.mapToScene({}).x());
            EXPECT_TRUE(QRectF(h.window()->contentItem()->boundingRect()).contains(shown));
            h.advance((gui::GuiBase::kMessageLifetimeS - 1) * 1000);
            EXPECT_TRUE(h.shows(refusal));
            h.click("messageClose");
        }
        if (isEditable) {
            // Nor does one grow past the limit in the editor, where it could no longer be opened again.
            editor.insertWaypoint(editor.rowCount(), QGeoCoordinate(10.5, 20.5));
            settle();
            EXPECT_EQ(editor.rowCount(), waypoints);
            EXPECT_TRUE(h.shows(QStringLiteral("A route has at most %1 waypoints.").arg(waypoints)));
            h.click("cancelRoute");
        }
    }
}

TEST_F(LongRoutes, WhatIsWrittenInTheBackgroundEndsAsTheListHasIt)
{
    const std::wstring uid = L"survey";
    setDepartureTwice(uid);
    settle();
    ASSERT_TRUE(stored(uid));
    EXPECT_EQ(stored(uid)->etd, 1'800'000'600);

    // A deletion and a check that come while the route is being written are not undone by it.
    list().setRouteEtd(0, QVariant::fromValue<std::int64_t>(1'800'001'200));
    store().resetAllRoutesCheckStatus();
    list().btnDeleteRouteClicked(0);
    settle();
    EXPECT_FALSE(stored(uid));
    EXPECT_EQ(list().rowCount(), 0);

    ASSERT_TRUE(store().addRoute(routeOf(20'000, uid)));
    store().getRoutes().front()->checkStatus = RouteCheckStatus::Alarm;
    list().setRouteEtd(0, QVariant::fromValue<std::int64_t>(1'800'001'800));
    store().resetAllRoutesCheckStatus();
    settle();
    ASSERT_TRUE(stored(uid));
    EXPECT_EQ(stored(uid)->etd, 1'800'001'800);
    EXPECT_EQ(stored(uid)->checkStatus, RouteCheckStatus::NotChecked);
}

TEST_F(LongRoutes, AChangeThatWaitsBehindAWriteIsStoredWhenTheProgramEnds)
{
    const std::wstring uid = L"survey";
    setDepartureTwice(uid);
    h.restart();
    ASSERT_TRUE(stored(uid));
    EXPECT_EQ(stored(uid)->etd, 1'800'000'600);
}

} // namespace
} // namespace test
