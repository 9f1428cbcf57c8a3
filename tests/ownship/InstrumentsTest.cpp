/*
 * Feeds instrument sentences to the running application and checks the depth, wind and echogram
 * displays and the depth alerts that follow. Settings decide which sentence counts, which offsets
 * are applied and in what units a value is shown, so most tests set these first and then feed.
 * Waiting times are passed by advancing the clock, as some values change source or expire when
 * their sentences stop.
 */
#include "Bridge.h"
#include "ownship/echo/EchoSounderDiagramModel.h"
#include "platform/support/Clock.h"

namespace bridge {
namespace {

using gui::EchoSounderDiagramModel;

constexpr char kMinimalClearance[] = "EchoSounder_Minimal_clearance";
constexpr char kControlDepth[] = "EchoSounder_Control_depth";
constexpr char kOffsetDifference[] = "EchoSounder_Different_depth";

class Instruments : public Bridge
{
protected:
    EchoSounderDiagramModel &echo() const { return h.model<EchoSounderDiagramModel>(); }
    void showSidePage(int page) { h.item("stackOverview").setProperty("currentIndex", page); }
    void showEchogram() { showSidePage(2); }
    void showWind() { showSidePage(6); }
    void feedDpt(double depth) { h.feed(QString("$SDDPT,%1,1.2").arg(depth)); }

    // Enters the 1.2 m from waterline to sounder and the 0.8 m from sounder to keel, with a least
    // clearance of 0.5 m. Sentence 0 takes the depth from DPT, 1 from DBT.
    void fitSounder(int sentence)
    {
        settings::set(VesselSettings::VESSEL_CLEARENCE, 0.5);
        settings::store<EchoSettings>()->modifyParameters("ECHO1", {{"ze", 1.2}, {"zk", 0.8}, {"sentIndex", sentence}});
    }
};

TEST_F(Instruments, DepthAlertsFollowTheSelectedSentence)
{
    // The sentence reports an offset of 1.2 before any is stored, hence the difference alert. Once
    // fitSounder has stored the same 1.2, it goes away.
    feedDpt(10);
    EXPECT_EQ(alertText(kOffsetDifference, 3005), "ECHO1 echo offset difference");

    fitSounder(0);
    settings::set(EchoSettings::ALARMS_DEPTH_CLEARENCE_APPROACH_DEPTH, 1.0);
    // 2 m less 0.8 leaves 1.2 m under the keel: enough for the 0.5 minimum, but inside 0.5 + 1.0,
    // where the approach alert begins.
    feedDpt(2);
    EXPECT_FALSE(isRaised(kOffsetDifference, 3005));
    EXPECT_TRUE(isRaised("EchoSounder_Danger_clearance", 3025));
    EXPECT_FALSE(isRaised(kMinimalClearance, 3024));
    // 1.3 less 0.8 is exactly the 0.5 minimum, which already raises the alert. One centimetre more
    // clears it.
    feedDpt(1.3);
    EXPECT_EQ(alertText(kMinimalClearance, 3024), "ECHO1 minimal under keel clearance");
    feedDpt(1.31);
    EXPECT_FALSE(isRaised(kMinimalClearance, 3024));

    fitSounder(1);
    // DPT would leave just 0.2 m under the keel, but DBT is now the chosen sentence, so this one
    // must not raise the alert.
    feedDpt(1);
    EXPECT_FALSE(isRaised(kMinimalClearance, 3024));
    // The depth comes in fathoms alone: 0.5 * 1.8288 = 0.9144 m.
    h.feed("$SDDBT,,f,,M,0.5,F");
    EXPECT_DOUBLE_EQ(echo().getDepthFromVibrator(), 0.9144);
    EXPECT_TRUE(isRaised(kMinimalClearance, 3024));
    settings::set(EchoSettings::ALARMS_DEPTH_CLEARENCE, false);
    h.feed("$SDDBT,,f,0.9,M,,F");
    EXPECT_FALSE(isRaised(kMinimalClearance, 3024));
}

TEST_F(Instruments, ASounderWithoutDptWorksWithoutBeingSetUp)
{
    settings::set(VesselSettings::VESSEL_CLEARENCE, 0.5);
    h.feed("$SDDBT,,f,8.0,M,,F");
    EXPECT_THAT(echo().currentDepth(), IsNan()) << "its DPT may be yet to come";
    EXPECT_FALSE(isRaised(kOffsetDifference, 3005));
    // Until these seconds have passed without DPT, a DBT depth is held back. Afterwards it is used
    // as it stands, with no offset alert, and DPT takes over again as soon as it arrives.
    h.advance(5000);
    h.feed("$SDDBT,,f,0.4,M,,F");
    EXPECT_EQ(reading("navigationDepthValue"), "0.40 m");
    EXPECT_TRUE(isRaised(kMinimalClearance, 3024));
    EXPECT_FALSE(isRaised(kOffsetDifference, 3005));

    h.feed("$SDDPT,6.0,0\n$SDDBT,,f,7.0,M,,F");
    EXPECT_EQ(reading("navigationDepthValue"), "6.00 m");
}

TEST_F(Instruments, TheDepthIsTheSameWhateverTheOrderOfTheSentencesAndOfTheSensorsHeard)
{
    constexpr char kSafetyDepth[] = "EchoSounder_Safety_depth";
    settings::store<EchoSettings>()->modifyParameters("ECHO1", {{"ze", 2.0}, {"sentIndex", 0}});
    settings::set(EchoSettings::ALARMS_DEPTH_SAFETY_DEPTH, true);
    settings::set(settings::ChartSettings::SAFETY_CONTOUR, 11.0);
    // The receiver is heard before the sounder, whose offsets must outlast that.
    h.feedFix(kBerth);
    // Each order must give 10 + 2 = 12 m, above the safety contour of 11. The 8 m fed at the end
    // of a round gives 10 and raises the alert, so the next round also proves that it clears.
    for (const char *datagram : {"$SDDBT,32.8,f,10.0,M,5.5,F\n$SDDPT,10.0,2.0",
                                 "$SDDPT,10.0,2.0\n$SDDBT,32.8,f,10.0,M,5.5,F", "$SDDPT,10.0,2.0"}) {
        SCOPED_TRACE(datagram);
        h.feed(datagram);
        EXPECT_EQ(reading("navigationDepthValue"), "12.00 m");
        EXPECT_FALSE(isRaised(kSafetyDepth, 3024));
        h.feed("$SDDPT,8.0,2.0");
        EXPECT_TRUE(isRaised(kSafetyDepth, 3024));
    }
}

TEST_F(Instruments, DraggingTheControlLineSetsTheDepthThatWarns)
{
    feedDpt(10);
    fitSounder(0);
    h.showPage(kSettingsPages + "Alarms/Depth.qml");
    h.click(h.item("monitorControlDepth").mapToScene({5, 5}).toPoint());
    h.enter("controlDepth", "1");
    h.closePage();

    showEchogram();
    const QPoint line = test::Harness::centerOf(h.item("echoControlLine"));
    h.drag(line, {line.x(), h.window()->height() - 1});
    EXPECT_EQ(reading("echoControlDepth"), "5.0 m");
    EXPECT_TRUE(test::readFile(h.settingsDir() + "echo.json").contains(R"("ALARMS_DEPTH_CONTROL_DEPTH": "5.0")"));
    settings::set(EcsSettings::UNITS_DEPTH, 1);
    // The line stays at 5.0 m and just its label changes: 5 / 0.3048 = 16.4 ft.
    EXPECT_EQ(reading("echoControlDepth"), "16.4 ft");
    settings::set(EcsSettings::UNITS_DEPTH, 0);

    // The control depth is compared from the waterline: 3.9 + 1.2 = 5.1 stays clear, 3.8 + 1.2 =
    // 5.0 is on the limit and raises the alert. Losing the sounder then withdraws it.
    feedDpt(3.9);
    EXPECT_FALSE(isRaised(kControlDepth, 3005));
    feedDpt(3.8);
    EXPECT_TRUE(isRaised(kControlDepth, 3005));
    lose(SensorType::EchoSounder, SensorDatatype::Depth);
    EXPECT_FALSE(isRaised(kControlDepth, 3005));
}

TEST_F(Instruments, TheEchogramFollowsRangeReferenceAndTime)
{
    h.feed("$SDMTW,12.34,C");
    fitSounder(0);
    // Changing the draught after fitSounder moves the waterline offset from 1.2 to 1.3. The depth
    // therefore reads 10 + 1.3 = 11.30, and the clearance line lies at 1.3 + 0.8 + 0.5 = 2.6.
    settings::set(VesselSettings::VESSEL_DRAUGHT_CURRENT, 7.1);
    showEchogram();
    feedDpt(10);
    EXPECT_EQ(reading("echoTemperature"), "t 12.3°C");
    EXPECT_EQ(reading("navigationDepthValue"), "11.30 m");
    EXPECT_DOUBLE_EQ(echo().property("clearenceLineDepth").toDouble(), 2.6);
    EXPECT_EQ(reading("echoClearanceDepth"), "2.6 m");
    settings::set(EcsSettings::UNITS_DEPTH, 1);
    EXPECT_EQ(reading("echoClearanceDepth"), "8.5 ft");
    settings::set(EcsSettings::UNITS_DEPTH, 0);
    EXPECT_THAT(echo().getPointsLists()[0], IsEmpty());

    choose("echoRange", "50 m");
    EXPECT_THAT(echo().getLabelsY(), ElementsAre("50 м", "40 м", "30 м", "20 м", "10 м"));
    choose("echoReference", "ZK");
    feedDpt(10);
    // Measured from the keel, the depth is 10 - 0.8 = 9.20, and the clearance line is the bare
    // 0.5.
    EXPECT_EQ(reading("navigationDepthValue"), "9.20 m");
    EXPECT_DOUBLE_EQ(echo().property("clearenceLineDepth").toDouble(), 0.5);
    EXPECT_EQ(echo().getPointsLists()[0].size(), 2u);

    const auto secondsBack = [this] {
        const int seconds = QTime::fromString(reading("echoTime")).secsTo(support::Clock::now().time());
        // The label has no date, so adding a day before the remainder keeps the difference right
        // across midnight.
        return (seconds + 86400) % 86400;
    };
    QQuickItem &history = h.item("echoHistory");
    // Scrolling back 1500 pixels is expected to show a time 300 seconds earlier, five pixels to a
    // second.
    history.setProperty("contentX", history.property("contentX").toDouble() - 1500);
    EXPECT_NEAR(secondsBack(), 300, 20);
    h.click("echoTime");
    EXPECT_NEAR(secondsBack(), 0, 20);

    h.advance(901000);
    feedDpt(20);
    const auto points = echo().getPointsLists()[0];
    ASSERT_EQ(points.size(), 2u);
    // Depths are drawn downwards as negative values, newest first: 20 - 0.8 becomes -19.2. The
    // point after it has no value, which breaks the curve where the sounder was silent.
    EXPECT_DOUBLE_EQ(points[0].y(), -19.2);
    EXPECT_THAT(points[1].y(), IsNan()) << "the sounder was lost in between";
}

TEST_F(Instruments, TheEchoPageKeepsOffsetsInMetres)
{
    settings::set(EcsSettings::UNITS_DEPTH, 1);
    showEchogram();
    h.click("echoSettingsButton");
    EXPECT_EQ(reading("echoSounderName"), "No active echo sounder");
    h.feed("$SDDPT,10,-0.8");
    EXPECT_EQ(reading("echoSounderName"), "Active echo sounder: ECHO1");
    // 10 ft is 3.048 m. After the restart in metres the depth under the keel must be 10 - 3.048 =
    // 6.95, which shows that the offset was stored in metres.
    h.enter("echoOffsetKeel", "10");
    h.evaluate("sdkView.basement.close()");

    h.restart();
    settings::set(EcsSettings::UNITS_DEPTH, 0);
    h.feed("$SDDPT,10,-0.8");
    h.showPage(kSettingsPages + "Echosounder.qml");
    EXPECT_EQ(reading("echoMeasured0"), "N/D");
    EXPECT_EQ(reading("echoMeasured2"), "");
    EXPECT_EQ(reading("echoMeasured3"), "0.8 m");
    EXPECT_EQ(reading("echoCalculated0"), "10.00 m");
    EXPECT_EQ(reading("echoCalculated2"), "6.95 m");
}

TEST_F(Instruments, AnOffsetEnteredInFeetLeavesTheOtherAsItWas)
{
    fitSounder(0);
    settings::set(EcsSettings::UNITS_DEPTH, 1);
    feedDpt(10);
    h.showPage(kSettingsPages + "Echosounder.qml");
    // The field shows 1.2 m rounded to 3.9 ft. Storing that text back would give 1.189 m, so
    // editing the other offset must leave this one at exactly 1.2.
    EXPECT_EQ(h.item("echoOffsetWaterline/spinInput").property("text"), "3.9") << "1.2 m";

    h.enter("echoOffsetKeel", "3");
    choose("echoSentence", "DBT");
    const QVariantMap stored = settings::store<EchoSettings>()->getParameters("ECHO1");
    EXPECT_EQ(stored.value("ze").toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(stored.value("zk").toDouble(), 3 * 0.3048);
    EXPECT_EQ(stored.value("sentIndex").toInt(), 1);
}

TEST_F(Instruments, WindIsWorkedOutForTheChosenKind)
{
    settings::set(EcsSettings::UNITS_WIND_SPEED, 0);
    h.click("navigationDepth");
    showWind();
    h.feed("$HEHDT,0,T\n$VWVHW,,T,,M,5,N,,K\n$WIMWV,90,R,10,N,A");
    EXPECT_EQ(reading("windSpeed"), "11.2 kn");
    EXPECT_EQ(reading("windAngle"), "116.6°");
    EXPECT_EQ(reading("windForce"), "Beaufort:4");

    // Turning the ship by 30 degrees turns the rose back to 330. The arrow keeps its 116.6 from
    // the bow, while the true direction becomes 116.6 + 30 = 146.6.
    h.feed("$HEHDT,30,T");
    EXPECT_EQ(h.item("windRose").property("nordAngle"), 330);
    EXPECT_NEAR(h.item("windArrow").rotation(), 116.6, 0.1);
    EXPECT_EQ(reading("navigationDepthValue"), "146.6°-11.2 kn True");
    choose("windType", "Calculated");
    EXPECT_EQ(reading("navigationDepthValue"), "116.6°-11.2 kn Calc.");

    lose(SensorType::Heading, SensorDatatype::Heading);
    EXPECT_EQ(reading("windAngle"), "N/D");
    EXPECT_FALSE(h.isShown("windArrow"));
    choose("windType", "Apparent");
    // 10 m/s is 19.4 kn. The true wind sentence that follows must not replace the apparent one
    // chosen for display.
    h.feed("$WIMWV,90,R,10,M,A\n$WIMWV,10,T,3,N,A");
    EXPECT_EQ(reading("navigationDepthValue"), "90.0°-19.4 kn Appar.");
}

TEST_F(Instruments, ATrueWindThatStopsGivesWayToTheLiveApparentWind)
{
    showWind();
    h.feed("$HEHDT,0,T\n$VWVHW,,T,,M,5,N,,K\n$WIMWD,200,T,,M,8,N,,M\n$WIMWV,90,R,10,N,A");
    EXPECT_EQ(reading("windAngle"), "200.0°");
    // The measured true wind of 200 degrees falls silent while the apparent wind is renewed each
    // second. After 11 seconds the direction worked out from heading, speed and apparent wind
    // takes its place.
    for (int second = 0; second < 11; ++second) {
        h.advance(1000);
        h.feed("$WIMWV,90,R,10,N,A");
    }
    EXPECT_EQ(reading("windAngle"), "116.6°");
}

TEST_F(Instruments, ARecordedLogDrivesTheDisplays)
{
    REQUIRE_DATA("nmea/vessel/marquesas-wind-depth.nmea");
    settings::set(EcsSettings::UNITS_WIND_SPEED, 0);
    // Takes the first 24 lines of the log, so the readings below are those in force at that point
    // in the recording.
    h.feed(QString(test::readFile(test::dataPath("nmea/vessel/marquesas-wind-depth.nmea"))).section('\n', 0, 23));
    showWind();
    choose("windType", "Apparent");
    EXPECT_EQ(reading("windAngle"), "32.0°");
    EXPECT_EQ(reading("windSpeed"), "7.4 kn");
    EXPECT_EQ(reading("navigationCourseValue"), "8.0°");
    EXPECT_EQ(reading("navigationDepthValue"), "12.30 m");
    EXPECT_EQ(reading("navigationLatitude"), "08°54.979'S");
    EXPECT_EQ(reading("navigationLongitude"), "140°06.028'W");
}

} // namespace
} // namespace bridge
