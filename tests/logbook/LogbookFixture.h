#pragma once

#include "host/stores/logbook/LogbookStore.h"
#include "platform/engine/IChartObject.h"
#include "platform/support/Clock.h"
#include "support/ChartView.h"

#include <QAbstractItemModel>

namespace test {

inline host::LogbookStore &logbookStore()
{
    return static_cast<host::LogbookStore &>(*qorvanta::ecs::app().getLogBook());
}

inline QString cell(const QAbstractItemModel &model, int row, const char *role)
{
    return model.data(model.index(row, 0), model.roleNames().key(role)).toString();
}

/// How many objects of the class the main scene offers within some 50 m of the place.
inline int drawnAt(const QGeoCoordinate &place, FeatureClassCodeEnum wanted)
{
    std::list<std::shared_ptr<IChartObject>> objects;
    qorvanta::ecs::sdkScene()->getObjectsInRect(place.atDistanceAndAzimuth(70, 45), place.atDistanceAndAzimuth(70, 225),
                                                objects);
    return int(std::ranges::count_if(objects, [wanted](const auto &object) {
        FeatureClassCodeEnum code{};
        return object->getClassCode(code) && code == wanted;
    }));
}

/// Starts at local noon, so that no test runs into the next day.
class AtNoon : public testing::Test
{
protected:
    AtNoon()
    {
        support::Clock::setNow(QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)));
        h.start();
    }

    ~AtNoon() override
    {
        h.stop();
        support::Clock::reset();
    }

    void open(const QString &widget)
    {
        h.evaluate("showBasementWidget('" + widget + "')");
        settle();
    }

    const QGeoCoordinate kStart{54.5, 10.25};
    Harness h{Harness::NotStarted()};
};

} // namespace test
