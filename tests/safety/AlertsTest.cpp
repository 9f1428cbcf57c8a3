#include "core/AlertHandle.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISDKScene.h"
#include "safety/AlertModel.h"
#include "safety/UKCManager.h"
#include "settings/Settings.h"
#include "support/Harness.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <random>

using namespace qorvanta;
using namespace qorvanta::ecs;
using namespace test;
using bam::AlertPriority;
using settings::EcsSettings;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr qint64 kMinuteMs = 60'000;

/// The real window without sensors or charts, and without the alerts that it starts with.
class Alerts : public testing::Test
{
protected:
    Alerts()
    {
        h.evaluate("licenseDialog.visible = false");
        for (const bam::AlertPtr &alert : app().getAlertsManager()->getAlerts(nullptr))
            app().getAlertsManager()->remove(alert->getKey());
        settle();
    }

    /// For each row: the id, then priority, state and acknowledgement.
    QStringList rows() const
    {
        const auto &model = h.model<gui::AlertModel>();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 1).data().toString() + ':' + model.index(row, 0).data().toString();
        return rows;
    }

    Harness h;
};

} // namespace

TEST_F(Alerts, OverlayWorksDownFromTheMostDangerousAndEachRowAcknowledgesItself)
{
    AlertHandle("caution", 1).raise(AlertPriority::Caution, "c", "A caution");
    AlertHandle("older", 2).raise(AlertPriority::Warning, "w", "Older warning");
    h.advance(2000);
    AlertHandle("newer", 3).raise(AlertPriority::Warning, "w", "Newer warning");
    AlertHandle("alarm", 4).raise(AlertPriority::Alarm, "a", "An alarm");
    settle();
    EXPECT_THAT(rows(), ElementsAre("4:250", "3:150", "2:150", testing::_));
    EXPECT_EQ(h.model<gui::AlertModel>().getAlertsCount(), (QVariantList{1, 2, 1}));

    h.click("alertMessage");
    h.click(h.centerOf(h.itemInRow("alertTable", 1, "alertRowAck")));
    EXPECT_THAT(rows(), ElementsAre("4:250", "3:121", "2:150", testing::_));
    EXPECT_TRUE(
        h.itemInRow("alertTable", 1, "alertIcon").property("source").toString().endsWith("warning_ackn_on.png"));
    h.evaluate("basement.close()");

    EXPECT_THAT(h.texts("alertMostDangerousView"), Contains("An alarm"));
    h.click("alertMute");
    EXPECT_EQ(rows().first(), "4:240");
    h.click("alertAck");
    EXPECT_THAT(h.texts("alertMostDangerousView"), Contains("Older warning"));
    h.click("alertAck");
    EXPECT_FALSE(h.isShown("alertAck"));
    for (const char *variant : {"SideView", "SmallView"})
        EXPECT_EQ(h.showPage(QString("common/qml/AlertsManager/AlertMostDangerous%1.qml").arg(variant))
                      .property("alertMessage"),
                  "A caution");
    h.closePage();
    h.click("alertRead");
    EXPECT_FALSE(h.isShown("alertMostDangerousView"));
}

// A flood of forged distress calls can leave thousands standing: each new one must cost the open list no more than with
// a few screens of them, and move no row but its own. Below a screenful the list has fewer rows to draw and move, so
// that the few are more than a screen holds. A cost that grew with those standing would take ten times as long for ten
// times as many; the margin is for a machine that other work slows between the two.
TEST_F(Alerts, ARaiseCostsTheListAsMuchWithThousandsStandingAsWithAFewScreens)
{
    auto &model = h.model<gui::AlertModel>();
    const auto raiseAll = [](int first, int count) {
        for (int i = first; i < first + count; ++i)
            AlertHandle("USW" + std::to_string(i), 3097)
                .raise(AlertPriority::Alarm, "SOS", "Vessel in distress", {}, 1);
    };
    constexpr int kTimed = 100;
    const auto fastestMs = [&] {
        double fastest = 1e9;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer clock;
            clock.start();
            // Each change as it comes, delivered before the next; the frames, as many whatever stands, are left out.
            for (int i = 0; i < kTimed; ++i) {
                const int rows = model.rowCount();
                raiseAll(100'000 + i, 1);
                while (model.rowCount() == rows)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            }
            fastest = std::min(fastest, clock.nsecsElapsed() / 1e6);
            for (int i = 0; i < kTimed; ++i)
                AlertHandle("USW" + std::to_string(100'000 + i), 3097).remove();
            settle();
        }
        return fastest;
    };
    raiseAll(0, 200);
    settle();
    h.click("alertMessage");
    ASSERT_TRUE(h.isShown("alertTable"));
    const double fewMs = fastestMs();

    raiseAll(200, 1800);
    settle();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    raiseAll(2000, 1);
    settle();
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), 2001);
    EXPECT_EQ(model.getAlertsCount(), (QVariantList{0, 0, 2001}));
    EXPECT_EQ(model.index(0, 2).data().toString(), "Vessel in distress");

    if (kIsSanitized)
        GTEST_SKIP() << "the sanitizers weigh on each alert too differently to compare";
    const double manyMs = fastestMs();
    EXPECT_LT(manyMs, 4 * fewMs) << "200 standing: " << fewMs << " ms, 2000: " << manyMs << " ms for " << kTimed;
}

// Each change moves its own row only: the list is always the one that a full reload gives, in every order.
TEST_F(Alerts, TheListAfterEachChangeIsTheOneThatAReloadGives)
{
    auto &model = h.model<gui::AlertModel>();
    const std::function<void()> sortModes[] = {
        [&] { model.setDefaultSort(); },    [&] { model.setSortByTime(true); },  [&] { model.setSortByTime(false); },
        [&] { model.setSortByAckn(true); }, [&] { model.setSortByAckn(false); },
    };
    const auto manager = app().getAlertsManager();
    std::mt19937 random(40);
    for (const auto &sort : sortModes) {
        sort();
        for (int step = 0; step < 150; ++step) {
            const AlertHandle alert("a" + std::to_string(random() % 10), 3000 + int(random() % 10));
            switch (random() % 8) {
            case 0: manager->acknowledge(alert.key()); break;
            case 1: alert.rectify(); break;
            case 2: alert.remove(); break;
            case 3: model.acknoledge(int(random() % 12)); break;
            case 4: model.muteAll(); break;
            case 5: h.advance(1500); break;
            default: alert.raise(AlertPriority(random() % 3), "t", "text", {}, 1);
            }
            settle();
            const QStringList changed = rows();
            const QVariantList counts = model.getAlertsCount();
            sort();
            ASSERT_EQ(changed, rows()) << "step " << step;
            ASSERT_EQ(counts, model.getAlertsCount()) << "step " << step;
        }
    }
}

TEST_F(Alerts, WaterLevelCorrectsTheSafetyValuesUntilItGoesStale)
{
    const UKCManager &ukc = *app().ukcManager();
    const double depth = ukc.safetyDepth();
    const double height = ukc.safetyHeight();
    const AlertHandle warning("Water level correction out of date", 3025);
    const AlertHandle alarm("Water level correction set to zero", 3024);
    EXPECT_EQ(ukc.getWlControlTimeRemainigMin(), 0u);

    settings::set(EcsSettings::WATER_LEVEL_DURATION, 2);
    settings::set(EcsSettings::EXCEEDING_WATER_LEVEL, 1.5);
    EXPECT_DOUBLE_EQ(ukc.safetyDepth(), depth - 1.5);
    EXPECT_DOUBLE_EQ(ukc.safetyHeight(), height + 1.5) << "high water brings the mast nearer to the bridge";
    QVariant contour;
    sdkScene()->getSceneParameter(PortrayalParameterScene::PP_SafetyContour, contour);
    EXPECT_DOUBLE_EQ(contour.toDouble(), depth - 1.5);

    h.advance(kMinuteMs);
    EXPECT_EQ(ukc.getWlControlTimeRemainigMin(), 1u);
    EXPECT_FALSE(warning.isRaised());
    h.advance(kMinuteMs);
    EXPECT_TRUE(warning.isRaised());
    EXPECT_EQ(ukc.getWlControlTimeRemainigMin(), 0u);

    app().getAlertsManager()->acknowledge(warning.key());
    h.advance(5 * kMinuteMs);
    EXPECT_EQ(ukc.safetyDepth(), depth);
    EXPECT_TRUE(alarm.isRaised() && !warning.isRaised());

    settings::set(settings::ChartSettings::SAFETY_DEPTH, depth + 10);
    EXPECT_EQ(ukc.safetyDepth(), depth);
    for (const bool managed : {false, true}) {
        settings::set(EcsSettings::UKC_MANAGEMENT_ENABLED, managed);
        EXPECT_EQ(ukc.safetyDepth(), managed ? depth : depth + 10);
        EXPECT_EQ(h.shows("UKC safety parameters do not match"), !managed);
    }
}
