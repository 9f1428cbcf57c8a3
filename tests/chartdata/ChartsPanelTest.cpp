/*
 * Takes the charts panel through its whole life on a started application: finding charts on media,
 * installing them from the panel or the command line, showing, hiding and deleting cells,
 * reviewing updates, and handling permits and certificates. Exchange sets are written to a
 * temporary medium or a folder beside the home, often damaged on purpose, and the outcome is read
 * from the screen, the library and the journal. Stored files are altered only between a stop and
 * the next start, so each start has to cope with what it finds. Installing, searching and
 * refreshing run in the background, so they must settle before anything is checked.
 */
#include "Supplier.h"

#include "chartdata/JournalTable.h"
#include "chartdata/SACertsModel.h"
#include "chartdata/SencTreeModel.h"
#include "chartdata/SencWidgetModel.h"
#include "chartdata/install/MediaSearch.h"
#include "core/MediaWatch.h"
#include "host/engine/ChartEngine.h"
#include "host/engine/chart/ChartLibrary.h"
#include "host/engine/portrayal/Palette.h"
#include "host/stores/Sqlite.h"
#include "platform/support/Clock.h"
#include "shell/MessagesModel.h"
#include "support/ChartView.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace test;
using qorvanta::ecs::gui::SencWidgetModel;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class ChartsPanel : public testing::Test
{
protected:
    ChartsPanel()
    {
        // The hardware id has to be in the configuration before the start, because the permits
        // written by the supplier are encrypted for that id.
        writeFile(h.home() + "/config/host.json", R"({"s63HardwareId": ")" + Supplier::kHardwareId + "\"}");
        h.start();
    }

    void open() { h.evaluate("sdkView.showBasementWidget('SencWidget')"); }
    SencWidgetModel &model() const { return h.model<SencWidgetModel>(); }
    SencTreeModel &tree() const { return *model().GetSencTreeModel(); }
    // A snapshot is taken anew at each call, so it shows the library as it is after the latest
    // change.
    host::ChartSnapshot charts() const { return h.service<host::ChartEngine>()->manager().library().snapshot(); }

    void install(const QString &path, const QString &dataSet)
    {
        EXPECT_TRUE(model().installCharts(path, dataSet));
        // The first installation is still running here, so the second call must be turned down.
        // Settling before this line would let it through.
        EXPECT_FALSE(model().installCharts(path, dataSet)) << "one at a time";
        settle();
    }

    void expand(const QString &dataSet) { h.doubleClick(Harness::centerOf(h.itemWithText(dataSet))); }

    void confirm(const QString &dialog)
    {
        // The dialog fades and grows into place. A click before it has reached full size could
        // miss the button.
        ASSERT_TRUE(waitFor([&] { return h.item(dialog).opacity() == 1 && h.item(dialog).scale() == 1; }));
        h.click(dialog + "/dialogApply");
        EXPECT_TRUE(waitFor([&] { return !h.isShown(dialog); }));
    }

    void exportToMedium()
    {
        h.click("sencWidget/shareToggle");
        // The button for the medium appears with a fade after the toggle, so it is clicked only
        // once fully shown.
        ASSERT_TRUE(waitFor([&] { return h.item("sencWidget/shareUsb").opacity() == 1; }));
        h.click("sencWidget/shareUsb");
        confirm("exportDialog");
    }

    QStringList journal() const
    {
        auto &table = *model().GetJournalTable();
        // The range is in whole seconds, so the end is rounded up by one: at 1 700 999 ms the
        // division gives 1700, and 1701 still takes in a row written in that second.
        table.refresh("0", QString::number(support::Clock::nowMs() / 1000 + 1));
        settle();
        QStringList lines;
        for (const auto &row : table.rows())
            lines << row.text;
        return lines;
    }

    /// Waits with the panel out of the way.
    bool chartComesToShow(const std::function<bool()> &condition)
    {
        const auto slidePanel = [this](bool away) {
            h.evaluate(QStringLiteral("sdkView.basement.isMinimized = %1").arg(away));
            const QQuickItem &panel = h.item("sencWidget");
            // The slide is over when the panel's top is one panel height down, or back at 0. The
            // grabbed image would otherwise still show the panel over the chart.
            return waitFor([&] { return panel.mapToScene({}).y() == (away ? panel.height() : 0); });
        };
        // The steps run in this order and stop at the first that fails, so after a failed
        // condition the panel stays out of the way.
        return slidePanel(true) && waitFor(condition) && slidePanel(false);
    }

    /// How many pixels near a place on the chart have the orange that marks corrections.
    int markedAround(const QGeoCoordinate &place)
    {
        // Cuts out 40 by 40 pixels with the place in the middle.
        const QImage patch = h.grab().copy(QRect(ChartView(h).pointOf(place) - QPoint(20, 20), QSize(40, 40)));
        int count = 0;
        for (int i = 0; i < patch.width() * patch.height(); ++i) {
            // Turns the running index into column and row: in a patch 40 wide, index 85 is column
            // 5 of row 2.
            const QColor colour = patch.pixelColor(i % patch.width(), i / patch.width());
            // The comparison counts as one or zero. The lower limit on saturation keeps out pale
            // colours that happen to have an orange hue.
            count += colour.hue() > 10 && colour.hue() < 40 && colour.saturation() > 120;
        }
        return count;
    }

    // The harness is built without being started, so the constructor can still prepare the home.
    Harness h{Harness::NotStarted()};
    // Members are initialised in the order declared and before the constructor's body, so the
    // medium exists by the time the application starts.
    const QString stick = h.addMedium();
};

TEST_F(ChartsPanel, InstallsFromAMediumAndKeepsTheJournalAndTheReport)
{
    QDir(stick).removeRecursively();
    open();
    h.click("installChart");
    EXPECT_THAT(h.texts("sencStatus"), ElementsAre("No removable medium is connected."));
    // The empty folder now counts as a connected medium, which changes the message from no medium
    // to no charts.
    QDir().mkpath(stick);
    h.click("sencFind");
    EXPECT_THAT(h.texts("sencStatus"), ElementsAre("No charts were found on the removable media."));

    // A hit is passed on as text with commas between path, type and encryption. The comma in this
    // folder name must not cut the path short.
    const QString set = writeSet(stick + "/North, 2020/ENC_ROOT", harbour(1));
    writeFile(stick + "/charts.zip", zipOf(filesIn(set)));
    // This archive holds no chart, so the search has to look inside it and leave it out of the
    // hits.
    writeFile(stick + "/photos.zip", zipOf({{"a.jpg", "x"}}));
    install(writeSet(h.home() + "/world", harbour(0, 1, "AA1WORLD")), "OVERVIEW");
    // An empty dataset gives the name box something to offer. The name typed later must win over
    // it.
    h.service<host::ChartEngine>()->manager().library().addDataSet("Offered");
    h.click("sencFind");
    EXPECT_THAT(h.texts("sencHits"),
                testing::UnorderedElementsAre("stick › North, 2020/ENC_ROOT", "Type: ENC   Encryption: Unencrypted",
                                              "stick › charts.zip", "Type: Archive   Encryption: Unknown"));
    EXPECT_THAT(h.texts("sencStatus"), testing::IsEmpty());

    h.clickText("stick › charts.zip");
    h.click("sencInstall");
    h.type("Nor th");
    confirm("datasetNameDialog");
    EXPECT_TRUE(charts().find("North", "AA5HARBR")) << "the name takes no blank";
    EXPECT_THAT(h.texts("sencStatus"), ElementsAre("The installation was successful."));
    h.clickText("stick › North, 2020/ENC_ROOT");
    h.click("sencInstall");
    // Opening the list before typing is what could add to the offered name. The result must be
    // North alone, where the cell is already installed, hence the warning.
    h.click("datasetNameDialog/dialogComboBox");
    h.type("North");
    confirm("datasetNameDialog");
    EXPECT_THAT(h.texts("sencInfo"), ElementsAre("The installation passed with warnings (see installation log)."));
    EXPECT_THAT(h.texts("sencStatus"), h.texts("sencInfo")) << "until the next search or installation";
    // The two cells are the world chart and the harbour, although three installations were made.
    EXPECT_EQ(charts().cells().size(), 2u) << "nothing went into a dataset of a name added to";
    EXPECT_EQ(h.events(Events::ChartsInstalled).size(), 6u);

    h.click("sencBack");
    h.click("installationLogbook");
    EXPECT_THAT(h.texts("journalList"),
                IsSupersetOf({"Cell AA5HARBR edition 1 update 1 installed with warnings. Cell already installed",
                              "Cell AA5HARBR edition 1 update 1 installed without warnings and errors."}));
    exportToMedium();
    EXPECT_TRUE(h.shows("Export was successful"));

    h.click("sencBack");
    h.click("sencReport");
    // The short report names the datasets only, and the full one adds their cells. The overview
    // dataset and its cell appear in neither.
    EXPECT_TRUE(h.shows("North") && !h.shows("OVERVIEW") && !h.shows("AA5HARBR"));
    h.click("reportType");
    EXPECT_TRUE(h.shows("AA5HARBR") && !h.shows("AA1WORLD"));
    exportToMedium();
    EXPECT_TRUE(h.shows("Export completed."));
    // The name holds a part that changes from run to run, so the file is found by pattern and then
    // checked by its first bytes.
    const QStringList reports = QDir(stick).entryList({"senc_report_*_full.pdf"});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(readFile(stick + '/' + reports[0]).startsWith("%PDF"));
    // An empty target must end in a message of failure, even though the report itself is ready.
    model().exportReport("");
    EXPECT_TRUE(h.shows("Export failed."));
}

TEST_F(ChartsPanel, TheInstallPageFollowsTheMediaAsTheyComeAndGo)
{
    QDir(stick).removeRecursively();
    open();
    h.click("installChart");
    EXPECT_THAT(h.texts("sencStatus"), ElementsAre("No removable medium is connected."));

    const auto waitForMedia = [this] {
        // Moves time on by one interval of the media watch, so that it looks once more, and then
        // lets the search it may start run to its end.
        h.advance(qorvanta::ecs::MediaWatch::kLookIntervalMs);
        settle();
    };
    QDir().mkpath(stick);
    waitForMedia();
    EXPECT_THAT(h.texts("sencStatus"), ElementsAre("No charts were found on the removable media."));
    const QString other = QFileInfo(stick).path() + "/other", prepared = h.home() + "/prepared";
    writeSet(prepared + "/ENC_ROOT", harbour());
    // The set is written elsewhere and moved in with one rename, so the watch cannot come upon a
    // half-written folder.
    ASSERT_TRUE(QDir().rename(prepared, other));
    waitForMedia();
    EXPECT_THAT(h.texts("sencHits"), ElementsAre("other › ENC_ROOT", "Type: ENC   Encryption: Unencrypted"));
    EXPECT_THAT(h.texts("sencStatus"), testing::IsEmpty());

    // Hits from a medium that has gone must leave the list. The empty stick is still there, so the
    // message is again about missing charts and not about a missing medium.
    QDir(other).removeRecursively();
    waitForMedia();
    EXPECT_THAT(h.texts("sencHits"), testing::IsEmpty());
    EXPECT_THAT(h.texts("sencStatus"), ElementsAre("No charts were found on the removable media."));
    QDir(stick).removeRecursively();
    waitForMedia();
    EXPECT_THAT(h.texts("sencStatus"), ElementsAre("No removable medium is connected."));

    // Out of sight it neither looks at the media nor walks them, and once shown again it lists what came meanwhile.
    h.evaluate("sdkView.basement.close()");
    QSignalSpy searches(&model(), &SencWidgetModel::isSearchingChanged);
    QDir().mkpath(stick);
    writeSet(stick + "/ENC_ROOT", harbour());
    waitForMedia();
    // A full minute passes with the page closed, many chances for a timer that was left running to
    // start a search.
    h.advance(60'000);
    settle();
    EXPECT_EQ(searches.count(), 0) << "the page is not shown";
    open();
    waitForMedia();
    EXPECT_THAT(h.texts("sencHits"), ElementsAre("stick › ENC_ROOT", "Type: ENC   Encryption: Unencrypted"));
}

TEST_F(ChartsPanel, InstallsTheChartsOfTheCommandLineAsThePanelDoesAndSaysHowItWent)
{
    const QString given = QDir::cleanPath(h.home() + "/../given");
    const QString set = writeSet(given + "/Harbour/ENC_ROOT", harbour());
    // Another cell under the harbour's name, in a folder that also makes it go into the harbour's dataset.
    const QString impostor = given + "/copy/Harbour/AA5HARBR.000";
    // The bytes are those of another cell, of edition 2, written to a file with the harbour's
    // name. Trusting the file name would replace the harbour by a different chart.
    writeFile(impostor, QByteArray::fromStdString(harbour(0, 2, "AA5OTHER").files()[0].bytes));
    const QString damaged = writeSet(given + "/Damaged/ENC_ROOT", harbour(1));
    // Cutting the catalogue to 200 bytes leaves it present but unreadable, while the cell files
    // beside it stay whole.
    writeFile(damaged + "/CATALOG.031", readFile(damaged + "/CATALOG.031").left(200));
    const QString updates = given + "/Updates";
    // Takes only the second file of the cell, which is its first update, so there is no base that
    // it could be applied to.
    writeFile(updates + "/AA5NOBAS.001", QByteArray::fromStdString(harbour(1, 1, "AA5NOBAS").files()[1].bytes));
    // Were it not taken for a damaged catalogue, its cells would be installed as loose ones, unchecked.
    const QString folderAsCatalogue = writeSet(given + "/Folder/ENC_ROOT", harbour());
    QFile::remove(folderAsCatalogue + "/CATALOG.031");
    QDir().mkpath(folderAsCatalogue + "/CATALOG.031");

    h.stop();
    h.start({"--charts", set, "--charts", impostor, "--charts", damaged, "--charts", folderAsCatalogue, "--charts",
             updates});
    EXPECT_EQ(charts().find("Harbour", "AA5HARBR")->info.edition, 1);
    EXPECT_EQ(charts().cells().size(), 1u);
    // A minute goes by to show that refusals do not vanish with time, unlike ordinary messages.
    h.advance(60'000);
    // Refusals stay until they are closed, the newest first.
    const QString nothing = QStringLiteral("Charts of %1:\nNothing was installed.\n");
    // The order is the reverse of the command line, because the newest refusal is on top and
    // closing it uncovers the one before.
    for (const QString &refusal : {nothing.arg(updates) + "Dataset Updates has no base cell AA5NOBAS to update.",
                                   nothing.arg(folderAsCatalogue) + "The catalogue of the exchange set is damaged.",
                                   nothing.arg(damaged) + "The catalogue of the exchange set is damaged."}) {
        EXPECT_EQ(h.item("messageText").property("text"), refusal);
        h.click("messageClose");
    }
    const QStringList lines = journal();
    EXPECT_THAT(lines, IsSupersetOf({
                           "Cell AA5HARBR edition 1 update 0 installed without warnings and errors.",
                           "Cell AA5HARBR edition 2 update 0 not installed.",
                           "AA5HARBR.000 is refused: it holds the cell \"AA5OTHER\", and a cell is installed only "
                           "under its own name.",
                           "An error occurred while installing dataset Damaged.",
                           "The catalogue of the exchange set is damaged.",
                           "Dataset Updates has no base cell AA5NOBAS to update.",
                       }));

    h.restart();
    // The restart runs the same command line. Each line is written again except the one for the
    // harbour, which is installed already: nine lines would become seventeen.
    EXPECT_EQ(journal().size(), 2 * lines.size() - 1) << "what is installed already is not reported again";
    EXPECT_EQ(charts().find("Harbour", "AA5HARBR")->info.edition, 1);
}

TEST_F(ChartsPanel, TheCommandLineNamesADataSetAsThePanelWouldAndKeepsOneThatItNamedBefore)
{
    const QString given = QDir::cleanPath(h.home() + "/../given");
    // The name carries a mark that reverses the reading direction, a line break and a control
    // character. All three are dropped and the dot becomes an underscore, which gives Baygnp_exe.
    const QString odd = writeSet(given + "/Bay\u202Egnp.exe\n\u0001/ENC_ROOT", harbour());
    const QString spaced = writeSet(given + "/Old harbour/ENC_ROOT", harbour(0, 1, "AA5OLD"));
    // A dataset with a blank in its name exists already, as an earlier run may have made it. The
    // cells must go into it and not into a second one under the cleaned name.
    h.service<host::ChartEngine>()->manager().library().addDataSet("Old harbour");
    h.stop();
    h.start({"--charts", odd, "--charts", spaced});
    EXPECT_TRUE(charts().find("Baygnp_exe", "AA5HARBR"));
    EXPECT_TRUE(charts().find("Old harbour", "AA5OLD"));
    EXPECT_FALSE(charts().dataSets().contains("Old_harbour"));
}

/// A folder or a cell may be named anything: the outcome names them so that it reads as stored, one line each.
TEST_F(ChartsPanel, TheOutcomeOfTheCommandLineShowsPathsAndNamesAsTheyRead)
{
    const QString given = QDir::cleanPath(h.home() + "/../given");
    // The direction mark and the control character vanish and the line break becomes a blank, so
    // this is shown as "Baygnp.exe linectl".
    const QString bay = writeSet(given + "/Bay\u202Egnp.exe\nline\u0001ctl", harbour());
    // Another cell in the file of the harbour: the reason for its refusal quotes the name that it holds.
    const QString cove = given + "/Cove\u202E\u2029x/AA5HARBR.000";
    // The odd characters are also in the name inside the file, which the refusal quotes. They
    // reach the message by another way than the path does and need the same treatment.
    writeFile(cove, QByteArray::fromStdString(harbour(0, 2, "AA5\nOT\x01HER").files()[0].bytes));
    h.stop();
    h.start({"--charts", bay, "--charts", cove});

    const QString shownCove = given + "/Cove x/AA5HARBR.000";
    EXPECT_EQ(h.item("messageText").property("text"),
              "Charts of " + shownCove +
                  ":\nNothing was installed.\nAA5HARBR.000 is refused: it holds the cell \"AA5 OTHER\", and a cell "
                  "is installed only under its own name.");
    h.click("messageClose");
    EXPECT_EQ(h.item("messageText").property("text"),
              "Charts of " + given + "/Baygnp.exe linectl:\nThe installation was successful.");
    // Line breaks are let through, because a message rightly consists of several lines. For the
    // journal, where a row is a single line, they are checked separately below.
    const auto isHidden = [](QChar c) {
        return c != '\n' && (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                             c.category() == QChar::Separator_Paragraph);
    };
    for (const QString &text : h.texts())
        EXPECT_FALSE(std::ranges::any_of(text, isHidden)) << text.toStdString();
    const QStringList lines = journal();
    EXPECT_THAT(lines, Contains("AA5HARBR.000 is refused: it holds the cell \"AA5 OTHER\", and a cell is installed "
                                "only under its own name."));
    for (const QString &line : lines)
        EXPECT_FALSE(std::ranges::any_of(line, isHidden) || line.contains('\n')) << line.toStdString();
}

TEST_F(ChartsPanel, ACatalogueRowThatIsLeftOutIsShownAsItReads)
{
    const QString given = QDir::cleanPath(h.home() + "/../given");
    h.stop();
    h.start({"--charts", writeSet(given + "/Harbour/ENC_ROOT", harbour())});
    const qint64 id = charts().find("Harbour", "AA5HARBR")->id;
    h.stop();
    // The change is made while the application is stopped, and the temporary connection closes at
    // the end of the statement, before the next start opens the catalogue. The new path leads out
    // of the folder of cells, so the row is left out and named.
    host::Sqlite(h.home() + "/data/charts/catalogue.db")
        .execute("UPDATE cells SET path = ? WHERE id = ?", {"cells/../Bay\u202Egnp.exe\n.000", id});
    h.start();
    EXPECT_TRUE(h.shows("cells/../Baygnp.exe .000 (cell AA5HARBR of dataset Harbour)"));
    for (const QString &text : h.texts())
        EXPECT_FALSE(text.contains(QChar(0x202E))) << text.toStdString();
}

TEST_F(ChartsPanel, AnInstalledCellThatCannotBeReadIsNamedUntilItIsInstalledAgain)
{
    const QString set = writeSet(QDir::cleanPath(h.home() + "/../given/Harbour/ENC_ROOT"), harbour(1));
    h.stop();
    h.start({"--charts", set});
    // A base that cannot be read takes the cell away; an update that cannot, only itself and those after it.
    const QString cutShort = "AA5HARBR.%1 is cut short, damaged or not an S-57 file.";
    const QString unreadable = "Chart AA5HARBR of dataset Harbour cannot be read: " + cutShort.arg("000") +
                               " It is neither drawn nor checked for dangers until it is installed again.";
    const QString unapplied =
        "Chart AA5HARBR of dataset Harbour is drawn at update 0, without the update files that cannot be applied: " +
        cutShort.arg("001");
    // Installed again from the panel, and from the command line with the very files that it came from.
    for (const auto &[suffix, fromCommandLine] : {std::pair("000", false), std::pair("001", true)}) {
        const QString named = fromCommandLine ? unapplied : unreadable;
        // The stored path ends in the base's extension, so replacing its last three characters
        // leads from AA5HARBR.000 to AA5HARBR.001.
        const QString file = charts().find("Harbour", "AA5HARBR")->source.path.chopped(3) + suffix;
        h.stop();
        // Halving the file leaves a readable beginning and a missing end. The application is
        // stopped meanwhile, so the damage is met at the start.
        QFile::resize(file, QFileInfo(file).size() / 2);
        h.start();
        EXPECT_TRUE(waitFor([&] {
            // Time is moved on with each look, since the message appears only after the chart has
            // been read.
            h.advance(1000);
            return h.shows(named);
        })) << h.log().filter("AA5HARBR").join('\n').toStdString();
        if (fromCommandLine) {
            h.stop();
            h.start({"--charts", set});
        } else {
            install(set, "Harbour");
        }
        EXPECT_TRUE(waitFor([&] {
            h.advance(1000);
            return !h.shows(named);
        }));
    }
}

TEST_F(ChartsPanel, NamesAnUpdateFileThatIsNotAppliedAtTheInstallationAndAtEveryStart)
{
    // Update 1 again under the name of update 2.
    const QString set = writeSet(QDir::cleanPath(h.home() + "/../given/Harbour/ENC_ROOT"), harbour(2));
    // Without a catalogue the files are installed as loose ones. The mismatch must then be found
    // from the content of the update itself.
    QFile::remove(set + "/CATALOG.031");
    writeFile(set + "/AA5HARBR/AA5HARBR.002", readFile(set + "/AA5HARBR/AA5HARBR.001"));
    h.stop();
    h.start({"--charts", set});
    const QString reason = "AA5HARBR.002 is not update 2 of edition 1: it holds update 1 of edition 1.";
    EXPECT_EQ(h.item("messageText").property("text"),
              "Charts of " + set + ":\nThe installation passed with errors (see installation log).\n" + reason);
    const QString standing =
        "Chart AA5HARBR of dataset Harbour is drawn at update 1, without the update files that cannot be applied: " +
        reason;
    EXPECT_TRUE(waitFor([&] {
        h.advance(1000);
        return h.shows(standing);
    }));
    // The cell stays at the last update that could be applied and is not thrown away for the one
    // that could not.
    EXPECT_EQ(charts().find("Harbour", "AA5HARBR")->info.updateNumber, 1);
    // The cause is still in the store, so the message must come back without a new installation.
    h.restart();
    EXPECT_TRUE(waitFor([&] {
        h.advance(1000);
        return h.shows(standing);
    }));
}

TEST_F(ChartsPanel, ACellThatCannotBeReadIsListedAsNotDrawnAndCountsAsNoChart)
{
    const QString set = writeSet(QDir::cleanPath(h.home() + "/../given/Harbour/ENC_ROOT"), harbour());
    h.stop();
    h.start({"--charts", set});
    const QGeoCoordinate onTheCell(10.05, 20.05);
    // The view is on the cell each time and only the ship's position varies, which separates what
    // is seen from where the ship is. The short limit matters for the case where the message must
    // not come, as that one waits to the end.
    const auto paperChartAfter = [&](const QGeoCoordinate &ship) {
        h.feedFix(ship);
        ChartView(h).show(onTheCell, 20000);
        h.advance(2000);
        return waitFor([&] { return h.shows("No ENC, use paper chart"); }, 500);
    };
    const auto rowOfTheCell = [&] {
        open();
        expand("Harbour");
        return h.texts("ChartCollectionTree");
    };
    EXPECT_FALSE(paperChartAfter(onTheCell));
    EXPECT_TRUE(paperChartAfter({10.5, 20.5})) << "in view, but not where the ship is";
    EXPECT_THAT(rowOfTheCell(), IsSupersetOf({"AA5HARBR", "official", "01.01.2020"}));

    // The path has to be read before the stop, because the library belongs to the running
    // application.
    const QString base = charts().find("Harbour", "AA5HARBR")->source.path;
    h.stop();
    QFile::resize(base, QFileInfo(base).size() / 2);
    h.start();
    EXPECT_TRUE(waitFor([&] {
        h.advance(1000);
        return h.shows("AA5HARBR of dataset Harbour cannot be read");
    }));
    EXPECT_TRUE(paperChartAfter(onTheCell));
    const QStringList row = rowOfTheCell();
    EXPECT_THAT(row, IsSupersetOf({"AA5HARBR", "Not drawn"}));
    // A cell that is not drawn must not look valid in the list, so its row loses both the source
    // and the date.
    EXPECT_THAT(row, testing::Not(testing::AnyOf(Contains("official"), Contains("01.01.2020"))));
}

TEST_F(ChartsPanel, SaysAtTheInstallationACountThatDisagreesWithTheRecords)
{
    const QString set = writeSet(QDir::cleanPath(h.home() + "/../given/Harbour/ENC_ROOT"), harbour(1));
    QFile::remove(set + "/CATALOG.031");
    const QString base = set + "/AA5HARBR/AA5HARBR.000";
    // The base now counts one feature record more than it holds. Nothing is really missing, so
    // this is a warning and the update is still applied.
    writeFile(base, miscounted(readFile(base)));
    h.stop();
    h.start({"--charts", set});
    const QString told = "AA5HARBR.000 holds 3 feature records where it counts 4: it may be cut short.";
    EXPECT_EQ(h.item("messageText").property("text"),
              "Charts of " + set + ":\nThe installation passed with warnings (see installation log).\n" + told);
    EXPECT_THAT(journal(), IsSupersetOf({QString("Cell AA5HARBR edition 1 update 1 installed with warnings."), told}));
    EXPECT_EQ(charts().find("Harbour", "AA5HARBR")->info.updateNumber, 1);

    // The chart is drawn whole, as the files that the skipper was told of hold it: later starts only log it.
    h.click("messageClose");
    // The log keeps growing over restarts. Remembering its length lets the check look only at what
    // the new start wrote.
    const qsizetype before = h.log().size();
    h.restart();
    EXPECT_TRUE(waitFor([&] {
        h.advance(1000);
        return h.log().mid(before).join('\n').contains(told);
    }));
    h.advance(2000);
    EXPECT_FALSE(h.shows(told));

    // Its stored copy cut between two records since, as a failing disk may leave it, is told at every start.
    const QString stored = charts().find("Harbour", "AA5HARBR")->source.path;
    h.stop();
    const QByteArray bytes = readFile(stored);
    qsizetype last = 0;
    // Every record starts with its own length in five digits, so adding that leads to the next
    // one. Records of 100, 80 and 60 bytes start at 0, 100 and 180, and the loop ends with 180.
    // Keeping that many bytes drops exactly the last record and leaves no torn one to give the cut
    // away.
    for (qsizetype at = 0; at < bytes.size(); at += bytes.mid(at, 5).toInt())
        last = at;
    writeFile(stored, bytes.left(last));
    // Two records are fewer than the three read at the installation. That difference makes it a
    // standing message, while the known wrong count alone goes to the log.
    const QString standing = "Chart AA5HARBR of dataset Harbour reads otherwise than when it was installed: "
                             "AA5HARBR.000 holds 2 feature records where it counts 4: it may be cut short.";
    for (int start = 0; start < 2; ++start) {
        h.start();
        EXPECT_TRUE(waitFor([&] {
            h.advance(1000);
            return h.shows(standing);
        })) << start;
        h.stop();
    }
    h.start();
}

TEST_F(ChartsPanel, TheInformationOfACellIsShownAsItReads)
{
    h.stop();
    h.start({"--charts", writeSet(QDir::cleanPath(h.home() + "/../given/Harbour/ENC_ROOT"), harbour())});
    h.stop();
    host::Sqlite(h.home() + "/data/charts/catalogue.db")
        .execute("UPDATE cells SET comment = ?", {"Issued\u202E by\nthe\u0001 office"});
    h.start();
    open();
    expand("Harbour");
    EXPECT_TRUE(h.texts("sencWidget").contains("Issued by the office"));
}

TEST_F(ChartsPanel, TheOutcomeOfTheCommandLineIsShownOnceTheAgreementIsAccepted)
{
    const QString set = writeSet(QDir::cleanPath(h.home() + "/../given/Harbour/ENC_ROOT"), harbour());
    h.stop();
    // Keeps the licence dialog open at the next start, so that it covers the message about the
    // charts.
    h.keepLicenseDialog();
    h.start({"--charts", set});
    ASSERT_TRUE(h.isShown("licenseDialog"));
    const QString outcome = QStringLiteral("Charts of %1:\nThe installation was successful.").arg(set);
    // A minute with the dialog open is meant to use up the message's lifetime, if that ran while
    // nobody could see it.
    h.advance(60'000);

    h.click("licenseAccept");
    ASSERT_TRUE(waitFor([&] { return !h.isShown("licenseDialog"); }));
    EXPECT_EQ(h.item("messageText").property("text"), outcome);
    EXPECT_TRUE(h.isShown("temproraryMessageWidget"));
    // The lifetime counts from the acceptance: if it were 10 seconds, the message would still be
    // there after 9 and gone after 11.
    h.advance((qorvanta::ecs::gui::GuiBase::kMessageLifetimeS - 1) * 1000);
    EXPECT_TRUE(h.isShown("temproraryMessageWidget")) << "it is shown for as long as any other";
    h.advance(2000);
    EXPECT_FALSE(h.isShown("temproraryMessageWidget"));
}

TEST_F(ChartsPanel, TheWindowDoesNotWaitForTheChartsOfTheCommandLine)
{
    // Thousands of small files take seconds to unpack, and then the archive is found to hold no chart.
    Files files;
    for (int i = 0; i < 8000; ++i)
        files[QStringLiteral("ENC_ROOT/DOCS/%1.TXT").arg(i)] = "x";
    const QString zip = QDir::cleanPath(h.home() + "/../Documents.zip");
    writeFile(zip, zipOf(files));
    h.stop();
    // Only lines logged from here on count, as the fixture's first start has already written
    // similar ones.
    const qsizetype before = h.log().size();
    h.start({"--charts", zip});

    const QStringList log = h.log().mid(before);
    const auto firstOf = [&](const QRegularExpression &pattern) {
        // Gives the length of the log when nothing matches. The assertion below uses this to tell
        // that the refusal was found, and a missing first line would fail the comparison after it.
        return std::ranges::find_if(log, [&](const QString &line) { return line.contains(pattern); }) - log.begin();
    };
    const auto refused = firstOf(QRegularExpression("are refused: No chart cells were found"));
    ASSERT_LT(refused, log.size());
    EXPECT_LT(firstOf(QRegularExpression("(^|[ \\]])src/")), refused) << "the module started meanwhile";
    EXPECT_TRUE(h.shows("No chart cells were found."));
}

TEST_F(ChartsPanel, AnArchiveOfTheCommandLineIsReportedOnlyWhenItBringsSomething)
{
    const QString given = QDir::cleanPath(h.home() + "/../given");
    const QString zip = given + "/Bay.zip";
    // Its catalogue also lists a file that the set lacks, as published sets do: that is told once, with the cells.
    host::demo::CellBuilder cell = harbour();
    // Adds the text file to the set and to its catalogue. Removing it afterwards leaves a
    // catalogue entry without a file.
    cell.textFile("AAREADME.TXT", "About this exchange set.");
    const QString set = writeSet(given + "/unpacked/ENC_ROOT", cell);
    QFile::remove(set + "/AA5HARBR/AAREADME.TXT");
    // Packs from the folder above, so that the archive contains the exchange set's own folder as
    // well.
    writeFile(zip, zipOf(filesIn(set + "/..")));

    h.stop();
    h.start({"--charts", zip});
    ASSERT_TRUE(charts().find("Bay", "AA5HARBR"));
    const QStringList lines = journal();
    EXPECT_THAT(lines, testing::Contains("Cell AA5HARBR edition 1 update 0 installed without warnings and errors."));
    EXPECT_THAT(lines.join('\n').toStdString(), testing::HasSubstr("AA5HARBR/AAREADME.TXT"));

    h.restart();
    h.advance(1000);
    // Even the note about the missing text file is not repeated, since no cell was installed that
    // it could go with.
    EXPECT_EQ(journal(), lines) << "the same archive again brings nothing to report";
    EXPECT_FALSE(h.shows(QStringLiteral("Charts of %1:").arg(zip)));
}

TEST_F(ChartsPanel, NoticesACancelWithinOneArchiveEntry)
{
    constexpr int kPhotos = 2000;
    // The only chart sits in a folder whose name sorts after the photos, so a search in that order
    // has to pass them all first.
    Files files{{"zz/ENC_ROOT/CATALOG.031", "x"}};
    for (int i = 0; i < kPhotos; ++i)
        files[QStringLiteral("photos/%1.jpg").arg(i)] = "x";
    writeFile(stick + "/charts.zip", zipOf(files));
    const auto search = [&](int checksBeforeCancel) {
        int checks = 0;
        QStringList hits;
        // The second argument is asked again and again whether to go on. It says yes for the given
        // number of calls and no from then on, and counts the calls either way.
        qorvanta::ecs::gui::MediaSearch(
            {stick}, [&] { return ++checks <= checksBeforeCancel; }, [&](const QString &hit) { hits << hit; })
            .findChartSources();
        return std::pair(checks, hits);
    };

    const auto [checks, hits] = search(std::numeric_limits<int>::max());
    EXPECT_THAT(hits, ElementsAre(stick + "/charts.zip,Archive,Unknown"));
    EXPECT_GT(checks, kPhotos) << "once for each entry";
    const auto [checksOfCancelled, hitsOfCancelled] = search(3);
    EXPECT_THAT(hitsOfCancelled, testing::IsEmpty());
    // After the fourth call has said no, one more question is allowed on the way out, but no walk
    // through the remaining entries.
    EXPECT_LE(checksOfCancelled, 5);
}

TEST_F(ChartsPanel, TakesOneReportAtATimeAndOwnsUpToAFailedExport)
{
    model().btnReportClicked(true);
    // The second click asks for the short report while the full one is still being made. It has to
    // be ignored, so the finished report is the full one.
    model().btnReportClicked(false);
    EXPECT_TRUE(model().isReportLoading());
    settle();
    EXPECT_TRUE(model().isReportFull());

    // Something of the report's name is there already, and cannot be replaced.
    model().exportReport(stick);
    // The first export succeeds and reveals the file name. A folder is then put in its place,
    // which the second export cannot overwrite.
    const QString report = stick + '/' + QDir(stick).entryList({"*.pdf"}).value(0);
    ASSERT_TRUE(QFile::remove(report) && QDir().mkdir(report));
    // The spy is set up after the successful export, so its first entry belongs to the failed one.
    QSignalSpy info(&model(), &SencWidgetModel::showInfo);
    model().exportReport(stick);
    EXPECT_EQ(info.value(0).value(0), "Export failed.");
}

TEST_F(ChartsPanel, LabelsAJournalRowWithTheOffsetOfItsOwnTime)
{
    const ScopedVariable zone("TZ", "Europe/Berlin");
    for (const int month : {1, 7}) {
        // The same UTC noon is logged in winter and in summer. Berlin is one hour ahead in January
        // and two in July, so the rows need different offsets.
        support::Clock::setNow(QDateTime({2031, month, 1}, {12, 0}, Qt::UTC));
        writeInstallationResultToLogbook(qorvanta::ecs::gui::INSTALL_CHARTS, {"line"});
    }
    ASSERT_EQ(journal().size(), 2);
    const auto dateOf = [this](int row) {
        return model().GetJournalTable()->index(row, 0).data(Qt::UserRole + 1).toString().toStdString();
    };
    // Row 0 is the newest, hence July. The dots in the pattern leave the seconds open and also
    // stand for the plus sign.
    EXPECT_THAT(dateOf(0), testing::MatchesRegex("01.07.2031 14:00:.. UTC.02:00"));
    EXPECT_THAT(dateOf(1), testing::MatchesRegex("01.01.2031 13:00:.. UTC.01:00"));
}

TEST_F(ChartsPanel, SwitchesFramesAndDeletesCells)
{
    // West of Greenwich, a date taken as midnight UTC and shown in local time would slip to
    // 31.12.2019.
    const ScopedVariable westOfGreenwich("TZ", "America/Los_Angeles");
    install(writeSet(stick + "/a", harbour()), "Own");
    install(writeSet(stick + "/b", harbour(0, 1, "AA5OTHER")), "Own");
    open();
    expand("Own");
    EXPECT_THAT(h.texts("ChartCollectionTree"), IsSupersetOf({"AA5HARBR", "20000", "01.01.2020"}));
    // Row 0 is the overview dataset, so the one installed here is row 1.
    const auto stateOfOwn = [&](int role) { return tree().index(1, 0).data(role).toInt(); };

    h.click("eye_AA5HARBR");
    EXPECT_FALSE(charts().find("Own", "AA5HARBR")->state.visible);
    EXPECT_EQ(stateOfOwn(SencTreeModel::ShowRole), TreeNode::Mixed);
    // With one of two cells hidden the dataset is mixed, and a click on its eye shows all of them
    // instead of hiding the rest.
    h.click("eye_Own");
    EXPECT_TRUE(charts().find("Own", "AA5HARBR")->state.visible);
    h.click("frame_AA5HARBR");
    EXPECT_EQ(stateOfOwn(SencTreeModel::CoverRole), TreeNode::Mixed);
    h.click("goTo_AA5HARBR");
    EXPECT_LT(ChartView(h).center().distanceTo({10.05, 20.05}), 20);

    h.clickText("OVERVIEW");
    // The overview dataset cannot be deleted, so the button is off while it is selected.
    EXPECT_FALSE(h.item("deleteChart").isEnabled());
    h.clickText("AA5HARBR");
    h.click("deleteChart");
    confirm("deleteChartDialog");
    EXPECT_THAT(h.texts("ChartCollectionTree"), testing::Not(Contains("AA5HARBR")));
    h.restart();
    // After the restart the library is read from disk, which shows that the cell was really
    // removed there and not just from the list.
    EXPECT_EQ(charts().cells().size(), 1u);
    EXPECT_EQ(journal().value(0), "Cell AA5HARBR successfully deleted from dataset Own");
}

TEST_F(ChartsPanel, ShowsAndRejectsUpdates)
{
    install(writeSet(stick + "/set", harbour(3)), "Own");
    const auto openHistory = [&] {
        open();
        expand("Own");
        h.click("history_AA5HARBR");
    };
    openHistory();
    h.click("details_0");
    EXPECT_THAT(h.texts("UpdateRecordsTable"), IsSupersetOf({"Wreck (Gannet)", "01.02.2020", "Installed"}));
    const QGeoCoordinate gannet(10.06, 20.04);
    h.click("locate_0");
    EXPECT_LT(ChartView(h).center().distanceTo(gannet), 1);
    // Moves the view off the wreck but keeps it in sight, so that the marks are looked for at a
    // place that is not simply the centre.
    ChartView(h).show({10.045, 20.04}, 50000);
    h.click("showUpdateOnChart");
    // While an update is shown, the cell's normal drawing is switched off. Going back has to
    // switch it on again.
    EXPECT_FALSE(charts().cells()[0]->state.isDrawn());
    EXPECT_TRUE(chartComesToShow([&] { return markedAround(gannet) > 20; }));
    h.click("sencBack");
    EXPECT_TRUE(charts().cells()[0]->state.isDrawn());
    EXPECT_TRUE(chartComesToShow([&] { return markedAround(gannet) == 0; }));

    h.click("details_0");
    h.click("showUpdateOnChart");
    // Stops in the middle of showing the update, when the cell is still switched off.
    h.restart();
    EXPECT_TRUE(charts().cells()[0]->state.isDrawn())
        << "switching off while an update is shown must not lose the cell";

    openHistory();
    // Row 1 is update 2. Update 3 builds on it and is rejected along with it, which leaves the
    // cell at update 1.
    h.click("reject_1");
    confirm("rejectDialog");
    EXPECT_EQ(tree().index(0, 0, tree().index(1, 0)).data(SencTreeModel::UpdateRole), 1);
    EXPECT_THAT(journal().mid(0, 2), ElementsAre("Dataset Own Cell AA5HARBR Update 2 rejected",
                                                 "Dataset Own Cell AA5HARBR Update 3 rejected"));
}

TEST_F(ChartsPanel, InstallsAndDeletesPermitsAndCertificates)
{
    const Supplier supplier;
    const QDateTime now = support::Clock::now();
    // One permit is valid for decades and the other has long expired, so deleting the expired ones
    // must take exactly one.
    const QByteArray permits =
        ":ENC\r\n" + Supplier::permit("AA5HARBR", {2090, 5, 6}) + Supplier::permit("AA5OLDER", {2020, 1, 1});
    writeFile(stick + "/keys.zip", zipOf({{"in/PERMIT.TXT", permits}}));
    // Three days left make the certificate valid but close enough to its end for a warning. The
    // tag in its name has to appear as text and not act as markup.
    writeFile(stick + "/SA.CRT", supplier.certificate(now.addDays(3), "<i>Test"));
    supplier.protect(writeSet(stick + "/set", harbour()));

    open();
    h.click("installPermit");
    h.clickText("stick › keys.zip/in/PERMIT.TXT");
    h.click("sencInstall");
    h.click("sencBack");
    h.click("installCertificate");
    EXPECT_TRUE(h.shows("Non IHO, Not installed, Valid"));
    h.clickText("<i>Test: stick › SA.CRT");
    h.click("sencInstall");
    EXPECT_THAT(h.texts("sencHits"), Contains("Installed"));
    EXPECT_TRUE(journal().value(0).contains("successfully installed. SSE 26"));
    // The cells are encrypted and signed, so this works only after the permit, which holds their
    // key, and the certificate, which vouches for the signature.
    install(stick + "/set", "Own");

    h.restart();
    EXPECT_TRUE(waitFor([&] { return h.shows("SA Certificate <i>Test will expire in less than 7 days"); }));
    const auto colourAtSea = [this] { return h.grab().pixel(ChartView(h).pointOf({10.03, 20.03})); };
    ChartView(h).show({10.05, 20.05}, 50000);
    // The sea has this colour only where the cell was decrypted and drawn. As this comes after a
    // restart, the permit must also have been kept.
    const QRgb water = host::colourOf(host::Colour::DEPVS, host::Palette::Day).rgb();
    open();
    EXPECT_TRUE(chartComesToShow([&] { return colourAtSea() == water; })) << std::hex << colourAtSea();
    EXPECT_EQ(tree().index(0, 0, tree().index(1, 0)).data(SencTreeModel::CertRole), "to 06.05.2090");
    // The id unlocks the permits, so it must not turn up in the log, whatever was installed.
    EXPECT_FALSE(h.logContains(Supplier::kHardwareId));

    h.showPage("common/qml/Settings/OrdaneSettingsPages/Certificates.qml");
    EXPECT_THAT(h.texts("permitList"), Contains("AA5OLDER | source:TS | expired"));
    h.click("deleteExpiredPermits");
    confirm("certificatesDialog");
    EXPECT_THAT(h.texts("permitList"), ElementsAre("AA5HARBR | source:TS | expires: 2090.05.06"));
    h.click("permit_0/checkBoxSquare");
    h.click("deleteSelectedPermits");
    confirm("certificatesDialog");
    EXPECT_TRUE(model().GetSACertsModel()->permitsInstalledList().isEmpty());
    h.click("deleteCertificate");
    confirm("certificatesDialog");
    // The name is escaped in this message, so the tag is shown as written.
    EXPECT_TRUE(h.shows("Certificate &lt;i&gt;Test deleted successfully."));
    EXPECT_THAT(h.texts("certificateList"), testing::IsEmpty());
}

} // namespace
