#pragma once

#include "chart/QRVWindow.h"
#include "host/demo/DemoHarbour.h"
#include "settings/Settings.h"
#include "support/ChartView.h"

#include <QSignalSpy>
#include <QTest>

namespace test {

/// The real window on the demo charts, with the ship lying still at the start of the fairway and the chart left alone.
class ChartTest : public testing::Test
{
protected:
    using EcsSettings = qorvanta::ecs::settings::EcsSettings;
    using StateType = qorvanta::ecs::gui::StateType;

    static constexpr double kScale = 25'000;

    static QGeoCoordinate fairway(size_t index)
    {
        const auto &point = host::demo::demoRoute().at(index);
        return {point.latitude, point.longitude};
    }

    static QTouchDevice *touchDevice()
    {
        static QTouchDevice *device = QTest::createTouchDevice();
        return device;
    }

    ChartTest()
    {
        qorvanta::ecs::settings::set(EcsSettings::OWNSHIP_TRACKING_ENABLED, false);
        h.feedFix(fairway(0));
        chart.show(fairway(0), kScale);
    }

    qorvanta::ecs::gui::QRVWindow &window() const { return *qorvanta::ecs::app().GetGui()->getWindow(); }

    struct Finger {
        Qt::TouchPointState state;
        QPoint point;
    };

    /// One touch event. Qt holds moves back until the next frame, so each is followed by one.
    void touch(const std::vector<Finger> &fingers)
    {
        auto sequence = QTest::touchEvent(h.window(), touchDevice(), false);
        for (int id = 0; id < int(fingers.size()); ++id) {
            const auto [state, point] = fingers[id];
            if (state == Qt::TouchPointPressed)
                sequence.press(id, point, h.window());
            else if (state == Qt::TouchPointMoved)
                sequence.move(id, point, h.window());
            else
                sequence.release(id, point, h.window());
        }
        sequence.commit();
        const QSignalSpy frames(h.window(), &QQuickWindow::frameSwapped);
        h.window()->update();
        ASSERT_TRUE(waitFor([&] { return !frames.isEmpty(); }));
        settle();
    }

    Harness h{{"--demo"}};
    ChartView chart{h};
};

} // namespace test
