/*
 * Runs the logbook as an operator meets it: fixes and sentences are fed in, the clock is moved by
 * hand, pages are clicked, and results are read from the table models, the texts on screen and the
 * objects drawn on the chart. Where input cannot easily produce a case, records go straight into
 * the store and a model is refreshed over a period in seconds, while the records carry
 * milliseconds. Loading, writing and animations finish after the call that starts them, so the
 * tests settle or wait before they look. The last case drives a harness of its own through two
 * starts.
 */
#include "LogbookFixture.h"
#include "chartdata/JournalTable.h"
#include "chartdata/SencWidgetModel.h"
#include "core/AlertHandle.h"
#include "logbook/ENCModel.h"
#include "logbook/EventModel.h"
#include "logbook/LogBookAlertModel.h"
#include "logbook/LogbookModel.h"
#include "logbook/LogbookSettingsModel.h"
#include "logbook/ObservationsModel.h"
#include "logbook/PointsOfInterestsModel.h"
#include "logbook/SentencesModel.h"
#include "logbook/StandartPositionModel.h"
#include "settings/Settings.h"

#include <QDir>
#include <QSignalSpy>

#include <ctime>

using namespace qorvanta;
using namespace qorvanta::ecs;
using test::cell;
using Class = FeatureClassCodeEnum;

namespace {

class Logbook : public test::AtNoon
{
protected:
    gui::LogbookModel &root() { return h.model<gui::LogbookModel>(); }

    /// Due east at 10 m a second.
    void sail(int seconds)
    {
        // Each fix comes before the clock moves, so fix i belongs to second i and lies 10 × i
        // metres out: that of second 20 is 200 m east. The speed fits the places, as 10 m/s is 10
        // × 3600 / 1852 = 19.44 knots.
        for (int i = 0; i < seconds; ++i) {
            h.feedFix(kStart.atDistanceAndAzimuth(10 * i, 90), 90, 19.44);
            h.advance(1000);
        }
    }

    void choose(const QString &box, int index)
    {
        // Assigning currentIndex from a script does not emit activated in Qt Quick Controls, so
        // the signal is emitted by hand, as a user's choice would do it. The single arg() fills
        // both places of %1.
        h.evaluate(QString("currentIndex = %1; activated(%1)").arg(index), &h.item(box));
        test::settle();
    }

    // The values are handed to the page selector as indexes, so their order has to stay that of
    // its entries.
    enum Page { Track, Enc, Alerts, Settings, Events, Observations, Sentences };

    void openFullLogbook(Page page)
    {
        h.showPage("common/qml/LogbookWidget/LogbookWidget.qml");
        test::settle();
        choose("logbookPageSelector", page);
    }

    // Expects a page with the export button to be open and the medium to exist already. A failed
    // ASSERT in here leaves this helper, not the calling test, which goes on with the failure
    // recorded.
    void exportTo(const QString &medium)
    {
        h.click("logbookExport");
        // The dialog grows to its full scale, and a click placed while it is still growing could
        // miss the button.
        ASSERT_TRUE(test::waitFor([&] { return h.item("exportDialog").scale() == 1; }));
        // By its name, as the medium is shown everywhere.
        ASSERT_TRUE(h.shows(QFileInfo(medium).fileName()));
        // The full path must stay off the screen; the name alone stands for the medium.
        ASSERT_FALSE(h.shows(medium));
        h.click("exportDialog/dialogApply");
    }
};

TEST_F(Logbook, TheTrackIsListedThinnedDrawnAndKept)
{
    // 65 fixes make 65 rows, as the table starts without thinning. The speed fed is 19.44 knots
    // but is shown from 19.4: 19.4 × 1.852 = 35.9288, while 19.44 would give 36.00.
    sail(65);
    open("Logbook");
    const gui::StandartPositionModel *track = root().logbookStandartPosModel();
    ASSERT_EQ(track->rowCount(), 65);
    EXPECT_TRUE(h.shows(cell(*track, 0, "dateRole")));
    EXPECT_TRUE(h.shows("35.93")) << "19.4 kn in km/h";

    // A coarser interval thins the table from 65 rows to 3. The chart is checked apart from it, at
    // the point recorded 20 seconds after the first, 200 m to the east.
    choose("logbookInterval", 6);
    ASSERT_EQ(track->rowCount(), 3);
    h.clickText("• Show on ENC");
    EXPECT_TRUE(h.shows("Hide"));
    EXPECT_EQ(test::drawnAt(kStart.atDistanceAndAzimuth(200, 90), Class::TrackPoint), 1);

    // 27 cannot be a row of the table, which has 3 by now. The model has to turn the track point
    // into the row that stands for it, here the middle one, and hands that row out with the
    // signal.
    QSignalSpy selected(track, &gui::LogbookBaseModel::selectRow);
    root().logbookStandartPosModel()->highlightTrackPoint(27);
    EXPECT_EQ(selected.value(0).value(0).toInt(), 1);

    // An update loads the table anew and takes the drawn track off the chart, so that no points of
    // an earlier query stay behind.
    h.click("logbookUpdate");
    EXPECT_EQ(test::drawnAt(kStart.atDistanceAndAzimuth(200, 90), Class::TrackPoint), 0);

    h.click("logbookPeriod");
    // The whole of yesterday lies before the first fix, so the table comes out empty. The button
    // must then keep its offer to show the track, as there is nothing that could be hidden again.
    const QString yesterday = support::Clock::now().addDays(-1).toString("dd.MM.yyyy");
    h.evaluate(QString("setStartDateFromString('%1', '00:00'); setStopDateFromString('%1', '23:59'); acceptClick()")
                   .arg(yesterday),
               &h.item("logbookPicker"));
    test::settle();
    EXPECT_EQ(track->rowCount(), 0);
    h.click("logbookShowOnChart");
    EXPECT_TRUE(h.shows("Show on ENC"));

    // Unticks a column and starts the program again. The hidden column has to survive that, while
    // the interval and the empty period chosen above do not: all 65 rows are back.
    h.click("logbookSettings");
    h.click("cbHDOP/checkBoxSquare");
    h.advance(1000);
    h.restart();
    test::settle();
    EXPECT_EQ(root().logbookStandartPosModel()->rowCount(), 65);
    EXPECT_TRUE(h.shows("NAV.MODE"));
    EXPECT_FALSE(h.texts("LogbookTrackTable").contains("HDOP"));
    // Gives one column a width and makes another visible, then looks at a third that was not
    // touched. The script's value is that of its last expression, the comparison.
    EXPECT_TRUE(h.evaluate("getColumn(0).width = 200; getColumn(5).visible = true; "
                           "getColumn(1).width === getColumn(1).automaticWidth",
                           &h.item("LogbookTrackTable"))
                    .toBool())
        << "widths that the operator never dragged still follow the table";
}

TEST_F(Logbook, TheColumnTitledUtcShowsUtc)
{
    LogRecordTrack record;
    // 23 hours after the epoch in milliseconds, or 82,800 seconds, which lies within the 100,000
    // seconds asked for below. The zone is kept in minutes, so -90 has to read -01:30.
    record.time = 23 * 3600 * 1000;
    record.timeZone = -90;
    record.modeIndicator = 'B';
    ASSERT_TRUE(test::logbookStore().addBatch({{record}, {}, {}}));
    gui::StandartPositionModel &track = *root().logbookStandartPosModel();
    track.refresh("0", "100000", 0);
    test::settle();
    {
        // In a POSIX zone text the sign is turned round: EAST-3 lies three hours east of
        // Greenwich. A time shown in local terms would read 02:00:00 on the following day, so both
        // the date and the time column would give the mistake away.
        const test::ScopedVariable zone("TZ", "EAST-3");
        // The C library need not notice a changed TZ by itself. It is read here for the new zone
        // and again after the block, when the variable's guard has gone, so that later tests do
        // not run in this one.
        tzset();
        const std::pair<const char *, const char *> cases[] = {{"dateRole", "01/01/1970"}, {"timeRole", "23:00:00"},
                                                               {"timeZoneRole", "-01:30"}, {"latRole", "N/D"},
                                                               {"navModeRole", ""},        {"speedRole", "-1"}};
        for (const auto &[role, text] : cases)
            EXPECT_EQ(cell(track, 0, role), QString(text)) << role;
    }
    tzset();
}

TEST_F(Logbook, EachCoordinateThatWasRecordedIsShown)
{
    // -999 stands for a coordinate that was not recorded. The three places lack the latitude, the
    // longitude and both, so a table that drops the whole position when one half is missing fails
    // on the first two.
    const std::pair<double, double> places[] = {{-999, 10.25}, {54.5, -999}, {-999, -999}};
    host::LogbookStore::Batch batch;
    for (int i = 0; const auto &[lat, lon] : places) {
        LogRecordAlarm &alarm = batch.alarms.emplace_back();
        alarm.time = (1000 + i) * 1000;
        alarm.lat = lat;
        alarm.lon = lon;
        // The counter moves on here, in the last statement of the body, after the time has used
        // it: the alarms are stamped 1000, 1001 and 1002 seconds.
        alarm.description = std::to_string(i++);
    }
    ASSERT_TRUE(test::logbookStore().addBatch(batch));
    for (const auto &[lat, lon] : places) {
        LogRecordOperationalMark mark;
        mark.time = 1000 * 1000;
        // Marks have a value of their own for a missing coordinate, so the -999 of the alarms is
        // translated rather than stored.
        mark.lat = lat == -999 ? LogRecordOperationalMark::kNotAvailable : lat;
        mark.lon = lon == -999 ? LogRecordOperationalMark::kNotAvailable : lon;
        ASSERT_TRUE(test::logbookStore().addOperationalMark(mark));
    }

    const auto coordinates = [](const QAbstractItemModel &table) {
        QStringList shown;
        for (int row = 0; row < table.rowCount(); ++row)
            shown << cell(table, row, "latRole") + ' ' + cell(table, row, "lonRole");
        // The three marks share one time, which leaves their order open. Sorting makes both tables
        // comparable with one list; digits sort before letters, so the row with a latitude comes
        // first and "N/D 010…" before "N/D N/D".
        shown.sort();
        return shown;
    };
    gui::LogBookAlertModel &alerts = *root().logbookAlertModel();
    gui::EventModel &events = *root().logbookEventModel();
    alerts.refresh("0", "100000", 0);
    events.refresh("0", "100000", 0);
    test::settle();
    const QStringList shown = {"54°30.000'N N/D", "N/D 010°15.000'E", "N/D N/D"};
    EXPECT_EQ(coordinates(alerts), shown);
    EXPECT_EQ(coordinates(events), shown);
}

TEST_F(Logbook, TablesReportTheirColumnCounts)
{
    // The lines of position have a model of their own, which is reached through that of the
    // observations. The class name in the message tells which of the models has the wrong count.
    const std::pair<const QAbstractItemModel *, int> tables[] = {
        {root().logbookStandartPosModel(), 17},  {root().logbookAlertModel(), 12},
        {root().logbookENCModel(), 7},           {root().logbookEventModel(), 5},
        {root().logbookObservationsModel(), 17}, {root().logbookObservationsModel()->getLOPsModel(), 9},
        {root().logbookSentencesModel(), 10},    {&h.model<gui::PointsOfInterestsModel>(), 5},
    };
    for (const auto &[table, columns] : tables)
        EXPECT_EQ(table->columnCount(), columns) << table->metaObject()->className();
}

TEST_F(Logbook, TheExportHoldsOldPointsAndReportsEveryFailure)
{
    sail(3);
    LogRecordOperationalMark old;
    // One second after the epoch. The mark is there to show that the events file is not cut to
    // recent points.
    old.time = 1000;
    old.name = "Old anchorage";
    ASSERT_TRUE(test::logbookStore().addOperationalMark(old));
    const QString medium = h.addMedium();

    open("Logbook");
    h.click("logbookShare/shareToggle");
    // The share menu fades in, and its entry is clicked once it is fully visible.
    ASSERT_TRUE(test::waitFor([&] { return h.item("shareUsb").opacity() == 1; }));
    h.click("shareUsb");
    exportTo(medium);
    EXPECT_TRUE(test::waitFor([&] { return h.shows("Export completed successfully."); }));
    const QDir out(medium + "/vimera_export");
    ASSERT_EQ(out.entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(test::readFile(out.entryInfoList({"events*"}).first().filePath()).contains("Old anchorage"));

    QSignalSpy told(&root(), &gui::LogbookModel::showInfo);
    // Exports as text, without a database and without erasing, and returns what the operator is
    // told. The list of signals is emptied from its end, so each call reads its own message.
    const auto resultOf = [&](const QString &path, const QStringList &tables) {
        root().processExport(path, tables, false, true, false);
        test::settle();
        return told.takeLast().first().toString();
    };
    // A period from 0 to 0 leaves no alerts to export, and that alone makes the result a failure.
    // The folder still holds a file of the other table, so a failure in the report does not mean
    // that nothing was written.
    root().logbookAlertModel()->refresh("0", "0", 0);
    EXPECT_EQ(resultOf(medium, {"alerts", "enc"}), QString("Export failed.\nUnknown error."));
    EXPECT_EQ(out.entryList({"enc*"}).size(), 1);
    // Linux lets no one create files in /sys, not even root, so the refusal does not depend on the
    // user that runs the tests.
    EXPECT_EQ(resultOf("/sys", {"track"}), QString("Export failed.\nLack of permission to write data"));
    // An empty path gets a message of its own instead of being taken for the current directory.
    EXPECT_EQ(resultOf("", {"track"}), QString("Export failed.\nThe directory is not specified correctly."));
}

TEST_F(Logbook, AnExportThatErasesDeletesOnlyWhatWentOutAndIsOlderThanThirtyDaysAndNothingWhenItFails)
{
    // Far from the machine's own date, so that an erase measured from that date would take too much.
    support::Clock::setNow(QDateTime(QDate(2024, 3, 7), QTime(12, 0), Qt::UTC));
    // The product fits an int at 86,400,000. The constant is 64 bits wide for what follows: 40
    // days are 3,456,000,000 ms, more than an int holds.
    constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;
    const qint64 now = support::Clock::nowMs();
    host::LogbookStore::Batch batch;
    // The ages lie on both sides of the 30 days and of the 35 days shown below: 40 is old but not
    // shown, 31 is old and shown, 29 and 1 are too young to be erased.
    for (const int days : {40, 31, 29, 1})
        batch.track.emplace_back().time = now - days * kDayMs;
    ASSERT_TRUE(test::logbookStore().addBatch(batch));
    for (const int days : {400, 32, 2}) {
        LogRecordOperationalMark mark;
        mark.time = now - days * kDayMs;
        mark.name = QString("%1 days ago").arg(days).toStdString();
        ASSERT_TRUE(test::logbookStore().addOperationalMark(mark));
    }
    // What the store still holds, as ages in days: first the track, then the marks, each with the
    // newest first. The records lie whole days back, so the division leaves no remainder. EXPECT
    // is used because ASSERT cannot stand in a function that returns a value.
    const auto daysAgo = [&] {
        std::vector<qint64> days;
        std::vector<LogRecordTrack> track;
        EXPECT_TRUE(test::logbookStore().getTrackRecords(0, UINT64_MAX, 0, track));
        for (const LogRecordTrack &record : track)
            days.push_back((now - record.time) / kDayMs);
        std::vector<LogRecordOperationalMark> marks;
        EXPECT_TRUE(test::logbookStore().getOperationalMarks(0, UINT64_MAX, marks));
        for (const LogRecordOperationalMark &mark : marks)
            days.push_back((now - mark.time) / kDayMs);
        return days;
    };
    const auto all = testing::ElementsAre(1, 29, 31, 40, 2, 32, 400);
    // The track page shows the last 35 days, the points of interest from 500 to 10 days ago.
    const auto showPeriods = [&] {
        const auto secondsAgo = [&](int days) { return QString::number((now - days * kDayMs) / 1000); };
        root().logbookStandartPosModel()->refresh(secondsAgo(35), secondsAgo(0), 0);
        root().logbookEventModel()->refresh(secondsAgo(500), secondsAgo(10), 0);
        test::settle();
    };
    showPeriods();

    QSignalSpy told(&root(), &gui::LogbookModel::showInfo);
    // Erasing is always asked for here. Older messages are dropped first, so that the one waited
    // for belongs to this export; if none comes, the empty text makes the comparison fail instead
    // of reading from an empty list.
    const auto resultOf = [&](const QString &path, bool database, bool text) {
        told.clear();
        root().processExport(path, {"track", "events"}, database, text, true);
        EXPECT_TRUE(test::waitFor([&] { return !told.empty(); }));
        return told.empty() ? QString() : told.takeLast().first().toString();
    };
    // The first way to fail: no file can be written. The message has to say that the data is still
    // there, and the store has to bear it out.
    EXPECT_EQ(resultOf("/sys", true, true),
              QString("Export failed.\nLack of permission to write data\nAll data remains on the device."));
    EXPECT_THAT(daysAgo(), all);
    const QString medium = h.addMedium();
    // The second way: neither format is chosen. An export without files must not count as one that
    // went out, or the erase would destroy the single copy.
    EXPECT_EQ(resultOf(medium, false, false),
              QString("Export failed.\nUnknown error.\nAll data remains on the device."));
    EXPECT_THAT(daysAgo(), all) << "nothing was written out";

    // The database goes out, but a folder stands where the track's text file would go.
    const QDir out(medium + "/vimera_export");
    // The file's name holds the second of the export, which is not known beforehand. Folders with
    // the names of the next 30 seconds make sure that one is in the way whenever the text file is
    // opened.
    for (int second = 0; second < 30; ++second) {
        const QDateTime time = support::Clock::nowUtc().addSecs(second);
        ASSERT_TRUE(QDir().mkpath(out.filePath("track" + time.toString("_yyyyMMdd_hhmmss") + ".txt")));
    }
    EXPECT_EQ(resultOf(medium, true, true),
              QString("Export failed.\nError in File System operations.\nAll data remains on the device."));
    EXPECT_EQ(out.entryList({"*.db"}).size(), 1) << "the first of the two formats was written";
    EXPECT_THAT(daysAgo(), all);
    // Takes away the folders and the database of the failed export, so that the one database found
    // below is that of the export that succeeds.
    ASSERT_TRUE(QDir(out).removeRecursively());

    open("Logbook");
    // Set again now that the page is open, so that the export goes by these periods and not by one
    // that the page has loaded for itself.
    showPeriods();
    h.click("logbookShare/shareToggle");
    ASSERT_TRUE(test::waitFor([&] { return h.item("shareUsb").opacity() == 1; }));
    h.click("shareUsb");
    h.click("exportErase");
    exportTo(medium);
    EXPECT_TRUE(test::waitFor([&] { return h.shows("Export completed successfully."); }));
    // Of the track, 31 is erased; 40 is older but was outside the 35 days shown, so it did not go
    // out and stays. Of the marks, 400 and 32 are erased, while 2 went out but is too young.
    EXPECT_THAT(daysAgo(), testing::ElementsAre(1, 29, 40, 2));

    // All that was erased went out first. This page sends every point of interest, and the track of the period shown.
    QVariantList counts;
    // Reads the exported file itself. group_concat joins the times with commas, so one row holds
    // both tables in the form that timesOf builds.
    host::Sqlite(out.entryInfoList({"*.db"}).value(0).filePath())
        .execute("SELECT (SELECT group_concat(time) FROM track), (SELECT group_concat(time) FROM events)", {},
                 [&](const QVariantList &row) { counts = row; });
    const auto timesOf = [&](std::initializer_list<int> days) {
        QStringList times;
        for (const int day : days)
            times.append(QString::number(now - day * kDayMs));
        return times.join(',');
    };
    // The track lacks the point of 40 days. The marks include that of 2 days, although the period
    // set for them ended 10 days ago.
    EXPECT_EQ(counts, (QVariantList{timesOf({31, 29, 1}), timesOf({400, 32, 2})}));

    // A clock that was never set stands days after the epoch, and nothing is 30 days old then.
    support::Clock::setNow(QDateTime(QDate(1970, 1, 10), QTime(12, 0), Qt::UTC));
    host::LogbookStore::Batch early;
    early.track.emplace_back().time = 1000;
    ASSERT_TRUE(test::logbookStore().addBatch(early));
    root().logbookStandartPosModel()->refresh("0", QString::number(support::Clock::nowMs() / 1000), 0);
    test::settle();
    EXPECT_EQ(resultOf(medium, true, false), QString("Export completed successfully."));
    std::vector<LogRecordTrack> track;
    // Asks for the first ten seconds after the epoch, in milliseconds. The export succeeded and
    // was told to erase, yet the record of second 1 has to be there still.
    EXPECT_TRUE(test::logbookStore().getTrackRecords(0, 10000, 0, track));
    EXPECT_EQ(track.size(), 1u);
}

TEST_F(Logbook, EventMarks)
{
    gui::EventModel &events = *root().logbookEventModel();
    events.addEventMark();
    test::settle();
    EXPECT_TRUE(h.shows("Event was not added.")) << "the position restored at start is no fix";

    // The same position as kStart, 54°30' north and 10°15' east. This sentence carries no course,
    // which is why the course column reads N/D further down.
    h.feed("$GPGLL,5430.000,N,01015.000,E,120000,A,A");
    events.addEventMark();
    // The mark is on the chart at once, before the store has answered. The notice comes later,
    // after the clock has moved on.
    EXPECT_EQ(test::drawnAt(kStart, Class::EventMark), 1);
    h.advance(500);
    EXPECT_TRUE(h.shows("Added event"));

    openFullLogbook(Events);
    ASSERT_EQ(events.rowCount(), 1);
    EXPECT_EQ(cell(events, 0, "cogRole"), QString("N/D"));
    // The path has to lead to a picture that can be read, not merely to be filled in.
    EXPECT_FALSE(QImage(events.getScreenshotPath(0)).isNull());
    // The short name keeps the first eight characters: "Pilot on" and three dots.
    h.enter("markName0", "Pilot on board");
    EXPECT_TRUE(h.shows("Short name: Pilot on..."));
    h.click("markScreenshot");
    EXPECT_TRUE(h.isShown("screenshotView"));

    // A stored path is only a text: a picture elsewhere is not shown.
    const QString logbook = h.host().context().home().dataDir() + "/logbook.db";
    const QString elsewhere = h.home() + "/elsewhere.png";
    // The copy is a valid picture, so it is its place outside the screenshot folder that makes the
    // model return an empty path, not its content.
    ASSERT_TRUE(QFile::copy(events.getScreenshotPath(0), elsewhere));
    ASSERT_TRUE(host::Sqlite(logbook).execute("UPDATE events SET screenshot_path = ?", {elsewhere}));
    // The division drops the part of a second, so one is added to keep a mark of the current
    // second within the period.
    events.refresh("0", QString::number(support::Clock::nowMs() / 1000 + 1), 0);
    test::settle();
    ASSERT_EQ(events.rowCount(), 1);
    EXPECT_EQ(events.getScreenshotPath(0), "");

    // Without its table the next mark cannot be stored. It may be drawn for a moment, but has to
    // be taken off again, which leaves the earlier mark alone at this place.
    host::Sqlite(logbook).execute("DROP TABLE events");
    events.addEventMark();
    h.advance(500);
    EXPECT_EQ(test::drawnAt(kStart, Class::EventMark), 1) << "the mark that was not stored is gone";
}

TEST_F(Logbook, AlertsAreLoggedWithEachStateAndTheirPlace)
{
    // The alert takes its place from the ship, so there has to be a fix before it is raised.
    h.feedFix(kStart);
    const AlertHandle alert("Test", 3024);
    alert.raise(bam::AlertPriority::Warning, "Title", "Off the test track");
    // Lets the first state reach the logbook before the alert is acknowledged.
    test::settle();
    app().getAlertsManager()->acknowledge(alert.key());
    test::settle();

    openFullLogbook(Alerts);
    const gui::LogBookAlertModel &alerts = *root().logbookAlertModel();
    QStringList codes;
    for (int row = 0; row < alerts.rowCount(); ++row) {
        // Other alerts of the program may stand in the same table, so the rows are picked by their
        // text. One alert leaves two rows, one for each state.
        if (cell(alerts, row, "descrRole") == "Off the test track")
            codes << cell(alerts, row, "typeRole");
    }
    EXPECT_THAT(codes, testing::ElementsAre("12", "15"));
    h.click("logbookShowOnChart");
    // At least two, as further alerts may have been logged at the same position.
    EXPECT_GE(test::drawnAt(kStart, Class::FirstAlert), 2);
}

TEST_F(Logbook, SettingsSnapshotsComeInPages)
{
    // Time for the snapshot that is taken at startup.
    h.advance(5000);
    openFullLogbook(Settings);
    EXPECT_TRUE(h.shows("At startup") && h.shows("7.0 m") && h.shows("6 min"));

    // Each value differs from the one before, and the pause after it lets a snapshot be taken.
    // With the newest first, twenty of them push the startup snapshot from the first page to the
    // second.
    for (int i = 0; i < 20; ++i) {
        settings::set(settings::ChartSettings::SAFETY_DEPTH, i);
        h.advance(5000);
    }
    h.click("logbookUpdate");
    const gui::LogbookSettingsModel &table = *root().logbookSettingsModel();
    EXPECT_EQ(table.totalPages(), 2);
    EXPECT_TRUE(h.shows("Changed") && !h.shows("At startup"));
    h.click("nextPage");
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_TRUE(h.shows("At startup"));
    // On this page the snapshots are columns and the settings are rows, so 22 and 40 are settings
    // of the startup snapshot.
    EXPECT_EQ(cell(table, 22, "value1"), QString("--"));
    EXPECT_EQ(cell(table, 40, "value1"), QString("Manual"));
}

TEST_F(Logbook, AnObservationOpensItsLinesOfPosition)
{
    LogRecordManualObservation fix;
    // Comes first, as the time it sets is copied into the line of position below.
    fix.stampNow();
    fix.observedLat = 54.5;
    fix.observedLon = 10.25;
    fix.discrepancyDirection = 12.34;
    fix.discrepancyDistance = 250;
    // The chart's name stands inside a longer text of key and value pairs. The table has to show
    // that name alone, and "Bearing" for the letter B.
    fix.positionLines.push_back({"Compass", fix.time, 'B', 0, 0,
                                 "name:AB123456;issue_date:999;last_update_number:0;last_update_date:1", "North light",
                                 54.51, 10.25});
    ASSERT_TRUE(test::logbookStore().addManualObservation(fix));

    openFullLogbook(Observations);
    h.click("logbookShowOnChart");
    // The direction is rounded to a tenth of a degree, 12.34 to 12.3.
    EXPECT_TRUE(h.shows("12.3 - 250 m"));
    // The zero longitude is a field that the record left unset; its cell serves as a handle, as a
    // double click on it opens the lines of the row.
    h.doubleClick(h.centerOf(h.itemWithText("000°00.000'E")));
    EXPECT_THAT(h.texts("LogbookLOPsTable"), testing::IsSupersetOf({"North light", "AB123456", "Bearing"}));
    h.click("logbookBack");
    EXPECT_TRUE(h.shows("Not accepted"));
}

TEST_F(Logbook, RawSentencesShowOnRequest)
{
    h.feed("$SDDPT,3.2,0.5");
    // The recorder collects what comes in and writes it as the clock moves on, so the sentence is
    // not in the table before this.
    h.advance(1000);
    openFullLogbook(Sentences);
    // The sentence is listed by its meaning, while its raw text stays hidden until the column is
    // ticked. The choice is then looked for after a restart.
    EXPECT_TRUE(h.shows("Echo Depth") && !h.shows("SDDPT"));
    h.click("logbookSettings");
    h.click("cbContent/checkBoxSquare");
    h.advance(1000);

    h.restart();
    openFullLogbook(Sentences);
    EXPECT_TRUE(h.shows("$SDDPT,3.2,0.5"));
}

/// The logbook of the home, and what each select of the track and the installation results asked of it.
class WatchedLogbook : public host::LogbookStore
{
public:
    using LogbookStore::LogbookStore;

    bool getTrackRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                         std::vector<LogRecordTrack> &records) override
    {
        // Noted before the select runs. The lock is there because selects may run on another
        // thread than the test.
        note(intervalMs);
        return LogbookStore::getTrackRecords(from, to, intervalMs, records);
    }

    bool getInstallationResults(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                std::vector<LogRecordEncInstall> &records) override
    {
        note(intervalMs);
        return LogbookStore::getInstallationResults(from, to, intervalMs, records);
    }

    std::vector<std::int64_t> takeIntervals()
    {
        const std::lock_guard lock(m_mutex);
        // Hands out the list and leaves an empty one, so that a later call would see new selects
        // alone.
        return std::exchange(m_intervals, {});
    }

private:
    void note(std::int64_t intervalMs)
    {
        const std::lock_guard lock(m_mutex);
        m_intervals.push_back(intervalMs);
    }

    std::mutex m_mutex;
    std::vector<std::int64_t> m_intervals;
};

TEST_F(Logbook, TheDrawnTrackAndTheJournalAskForEveryMillisecond)
{
    sail(5);
    // A second store on the same file, so it finds the five points that were sailed with the
    // first.
    const auto watched = std::make_shared<WatchedLogbook>(h.home() + "/data/logbook.db");
    const std::shared_ptr<ILogBook> own = app().getLogBook();
    app().setLogBook(watched);
    gui::StandartPositionModel &track = *root().logbookStandartPosModel();
    track.refresh("0", QString::number(support::Clock::nowMs() / 1000 + 1), 0);
    // Each step settles before the next one starts; otherwise the order of the intervals would be
    // left to chance.
    test::settle();
    ASSERT_EQ(track.rowCount(), 5);
    track.setObjectsVisibility(true);
    test::settle();
    h.model<gui::SencWidgetModel>().GetJournalTable()->refresh("0", "100");
    test::settle();
    // The program gets its own logbook back before the check, so nothing that it asks for while
    // closing is counted.
    app().setLogBook(own);
    EXPECT_THAT(watched->takeIntervals(), testing::ElementsAre(0, 1, 1))
        << "the table as asked, the drawing, the journal";
}

TEST_F(Logbook, TheTrackDistanceIsSummed)
{
    // 38 fixes make 37 legs of 10 m: 370 m / 1852 = 0.1998, shown as 0.20.
    sail(38);
    openFullLogbook(Track);
    h.click("logbookDistance");
    EXPECT_TRUE(h.shows("Selected track distance: 0.20 NM"));
}

} // namespace

TEST(EventMarkScreenshots, ExpireWithoutFollowingALinkOutOfTheHome)
{
    // Not started yet, because the expired picture has to lie in the folder before the start that
    // clears it.
    test::Harness h(test::Harness::NotStarted{});
    const QString screenshots = h.home() + "/sysroot/opt/qorvanta/ordane/var/screenshots";
    const auto writeOld = [](const QString &path) {
        test::writeFile(path, "old");
        // Qt changes the time of a file only while it is open, and the time is set after the
        // content, as writing would renew it.
        QFile file(path);
        return file.open(QIODevice::ReadWrite) &&
               file.setFileTime(QDateTime::currentDateTime().addDays(-100), QFileDevice::FileModificationTime);
    };
    ASSERT_TRUE(writeOld(screenshots + "/expired.png"));
    h.start();
    // Shows that the start does clear old pictures; without this, the second half would pass even
    // if nothing were ever deleted.
    EXPECT_FALSE(QFile::exists(screenshots + "/expired.png"));
    h.stop();

    const QTemporaryDir outside;
    ASSERT_TRUE(writeOld(outside.filePath("theirs.png")));
    // The folder has to go first, as a link cannot be made under a name that is taken. The link's
    // target holds a file just as old, which has to outlive the next start.
    ASSERT_TRUE(QDir(screenshots).removeRecursively() && QFile::link(outside.path(), screenshots));
    h.start();
    EXPECT_EQ(test::readFile(outside.filePath("theirs.png")), "old");
}
