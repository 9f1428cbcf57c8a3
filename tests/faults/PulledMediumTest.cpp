// Every export to a removable medium, with the medium pulled out in the middle of the writing. The medium is a FUSE
// file system of its own (faults/medium), mounted in a namespace of a child process.

#include "chartdata/JournalTable.h"
#include "chartdata/SencWidgetModel.h"
#include "chartdata/install/InstallationJournal.h"
#include "faults/OwnMounts.h"
#include "faults/Stores.h"
#include "faults/Trials.h"
#include "host/stores/logbook/LogbookStore.h"
#include "logbook/LogbookModel.h"
#include "logbook/StandartPositionModel.h"
#include "platform/radar/RadarValues.h"
#include "platform/support/Clock.h"
#include "preferences/backup/BackupModel.h"
#include "radar/RadarRecordModel.h"
#include "routes/list/RoutesEncsModel.h"
#include "routes/list/RoutesListModel.h"
#include "settings/Settings.h"

#include <QDirIterator>
#include <QSet>
#include <QSignalSpy>

using namespace qorvanta::ecs;

namespace {

using Files = std::map<QString, QByteArray>;

/// A removable medium that can be pulled out in mid-write: the program pullable-medium, serving a backing folder.
class Medium
{
public:
    Medium(const QString &mountPoint, const QString &backing) : m_mountPoint(mountPoint), m_backing(backing)
    {
        QDir().mkpath(backing);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }

    ~Medium()
    {
        if (m_server.state() != QProcess::NotRunning)
            unplug();
    }

    QString path() const { return m_mountPoint; }

    /// With "--pull-after BYTES" or "--pull-at CALL", to be pulled in mid-write.
    [[nodiscard]] bool plugIn(const QStringList &pull = {})
    {
        m_server.start(test::programPath("pullable-medium"), QStringList{m_backing, m_mountPoint} + pull);
        while (!m_told.contains("mounted\n") && m_server.waitForReadyRead(test::kPatienceMs))
            m_told += m_server.readAllStandardOutput();
        return m_told.contains("mounted\n");
    }

    /// What the medium saw of an export, by paths on the medium.
    struct Pull {
        /// Of the call that failed first.
        QString interrupted;
        /// The files that a rename put in place before the pull.
        QSet<QString> renamed;
    };

    /// Nothing when it was not pulled.
    std::optional<Pull> unplug()
    {
        m_server.terminate();
        m_server.waitForFinished(test::kPatienceMs);
        m_told += m_server.readAllStandardOutput();
        std::optional<Pull> pull;
        QSet<QString> renamed;
        for (const QString &line : QString::fromUtf8(std::exchange(m_told, {})).split('\n')) {
            if (line.startsWith("renamed to "))
                renamed << line.section("renamed to ", 1);
            else if (line.startsWith("pulled after "))
                pull = Pull{line.section(" of ", 1), renamed};
        }
        return pull;
    }

    /// Every file on the medium, hidden ones too, by its path on the medium. Read past the medium, so that it can be
    /// out.
    Files files() const
    {
        Files all;
        for (QDirIterator file(m_backing, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            all[path.mid(m_backing.size())] = test::readFile(path);
        }
        return all;
    }

private:
    QString m_mountPoint;
    QString m_backing;
    QProcess m_server;
    QByteArray m_told;
};

qint64 sizeOf(const Files &files)
{
    qint64 bytes = 0;
    for (const auto &[path, content] : files)
        bytes += content.size();
    return bytes;
}

/// Starts the job, waits for it, and gives the text of the signal's last emission, as the operator was told.
template <class Model, class Signal>
QString told(Model &model, Signal signal, const std::function<void()> &start)
{
    QSignalSpy spy(&model, signal);
    start();
    test::settle();
    return test::waitFor([&] { return !spy.isEmpty(); }) ? spy.last().first().toString() : QString("(nothing)");
}

QString exportLogbook(test::Harness &h, const QString &medium)
{
    auto &logbook = h.model<gui::LogbookModel>();
    return told(logbook, &gui::LogbookModel::showInfo, [&] {
        logbook.processExport(medium, {"events", "sentences"}, true, true, false);
    });
}

/// An export that erases, each time with one more record that is older than 30 days, and what of those was kept.
QString exportLogbookErasing(test::Harness &h, const QString &medium)
{
    constexpr qint64 kOldMs = 40LL * 24 * 60 * 60 * 1000;
    host::LogbookStore::Batch batch;
    batch.track.emplace_back().time = support::Clock::nowMs() - kOldMs;
    if (!static_cast<host::LogbookStore &>(*app().getLogBook()).addBatch(batch))
        return "(not added)";
    auto &logbook = h.model<gui::LogbookModel>();
    logbook.logbookStandartPosModel()->refresh("0", QString::number(support::Clock::nowMs() / 1000 + 60), 0);
    test::settle();
    const QString result = told(logbook, &gui::LogbookModel::showInfo, [&] {
        logbook.processExport(medium, {"sentences", "track"}, true, true, true);
    });
    std::vector<LogRecordTrack> old;
    app().getLogBook()->getTrackRecords(0, std::uint64_t(support::Clock::nowMs() - kOldMs / 2), 0, old);
    return result + QString("\nold records kept: %1").arg(old.size());
}

QString makeBackup(test::Harness &h, const QString &medium)
{
    h.model<gui::BackupModel>().makeBackup(medium);
    test::settle();
    return h.model<gui::BackupModel>().property("status").toString();
}

QString exportRoute(test::Harness &h, const QString &medium)
{
    auto &routes = h.model<gui::RoutesListModel>();
    // As the export page lists them when it opens, even one that is gone by the time it is chosen.
    if (!routes.mediaDirs().contains(medium))
        routes.btnScanMedia();
    return told(routes, &gui::RoutesListModel::showInfo,
                [&] { routes.btnExportRouteClicked(int(routes.mediaDirs().indexOf(medium)), 0); });
}

QString exportChartsAlongRoute(test::Harness &h, const QString &medium)
{
    gui::RoutesEncsModel &charts = *h.model<gui::RoutesListModel>().getEncsModel();
    return told(charts, &gui::RoutesEncsModel::showInfo, [&] { charts.exportEncs(medium); });
}

QString exportUpdateReport(test::Harness &h, const QString &medium)
{
    auto &charts = h.model<gui::SencWidgetModel>();
    return told(charts, &gui::SencWidgetModel::showInfo, [&] { charts.exportReport(medium); });
}

/// The window chooses the words by the outcome.
QString exportInstallationJournal(test::Harness &h, const QString &medium)
{
    gui::JournalTable &journal = *h.model<gui::SencWidgetModel>().GetJournalTable();
    return told(journal, &gui::JournalTable::exportFinished, [&] { journal.exportInstallResults(medium); });
}

/// Each time a recording of its own, since none is ever replaced.
QString exportRadarRecording(test::Harness &h, const QString &medium)
{
    static int count = 0;
    const QString name = QString("sweep-%1.db").arg(++count);
    const QDir folder(QString::fromStdString(app().GetSettings()->getAppPaths().data) + '/' + kRadarRecordsFolder);
    QByteArray sweep;
    for (int i = 0; i < 50'000; ++i)
        sweep += QByteArray::number(i * count) + ';';
    test::writeFile(folder.filePath(name), sweep);

    auto &records = h.model<gui::RadarRecordModel>();
    records.refresh();
    for (int row = 0; row < records.rowCount(); ++row) {
        if (records.data(records.index(row), gui::RadarRecordModel::NameRole) == name)
            records.setSelection(row, true);
    }
    return told(records, &gui::RadarRecordModel::exportProcessChanged, [&] { records.exportSelected(medium); });
}

/// Where in the writing the medium is pulled: at a share of what the export wrote before, or in the first such call.
struct PullPoint {
    double share;
    const char *call = nullptr;

    QStringList options(const Files &before) const
    {
        if (call)
            return {"--pull-at", call};
        return {"--pull-after", QString::number(qint64(share * double(sizeOf(before))))};
    }
};

struct Export {
    const char *name;
    /// Exports to the medium and gives what the operator is told.
    QString (*run)(test::Harness &, const QString &medium);
    const char *success;
    const char *failure;
};

const Export kExports[] = {
    {"logbook", exportLogbook, "Export completed successfully.", "Export failed.\nError in File System operations."},
    {"logbook-erase", exportLogbookErasing, "Export completed successfully.\nold records kept: 0",
     "Export failed.\nError in File System operations.\nAll data remains on the device.\nold records kept: 1"},
    {"backup", makeBackup, "The backup was made.", "The backup could not be written to the medium."},
    {"route", exportRoute, "Export succeeded.", "Export failed."},
    {"charts-along-route", exportChartsAlongRoute, "Report has been successfully exported.",
     "An error occurred while exporting: cannot open file."},
    {"update-report", exportUpdateReport, "Export completed.", "Export failed."},
    {"installation-journal", exportInstallationJournal, "true", "false"},
    {"radar-recording", exportRadarRecording, "Export completed successfully.",
     "An error occurred while exporting a file."},
};

/// What every export takes: records in the logbook and in the installation journal, a report of the charts' updates,
/// the charts along the demo route.
void prepareExports(test::Harness &h)
{
    QStringList installed;
    for (int i = 0; i < 500; ++i)
        installed << QString("Cell AA5C%1 edition 1 update 1 installed without warnings and errors.").arg(i);
    gui::writeInstallationResultToLogbook(gui::INSTALL_CHARTS, installed);
    const qint64 nowSecs = support::Clock::now().toSecsSinceEpoch();
    h.model<gui::SencWidgetModel>().GetJournalTable()->refresh("0", QString::number(nowSecs + 60));

    host::LogbookStore::Batch batch;
    for (int i = 0; i < 3000; ++i) {
        LogRecordRawSensorData sentence;
        sentence.stampNow();
        sentence.sensorId = "GPS1";
        sentence.content = "$GPGLL,5430.000,N,01015.000,E,120000,A,A*" + std::to_string(i);
        batch.sentences.push_back(sentence);
    }
    ASSERT_TRUE(static_cast<host::LogbookStore &>(*app().getLogBook()).addBatch(batch));

    h.model<gui::SencWidgetModel>().btnReportClicked(true);
    auto &routes = h.model<gui::RoutesListModel>();
    routes.btnChartsByRouteClicked(0);
    routes.getEncsModel()->findCharts(quint64(nowSecs));
    test::settle();
    ASSERT_GT(routes.getEncsModel()->rowCount(), 0);
    ASSERT_FALSE(h.model<gui::SencWidgetModel>().GetJournalTable()->isJournalEmpty());
}

} // namespace

TEST(OnPulledMedia, DISABLED_AnExportToAPulledMediumFailsSaysSoAndKeepsTheOldFiles)
{
    support::Clock::setNow(QDateTime(QDate::currentDate().addDays(-1), QTime(12, 0)));
    const QString backings = qEnvironmentVariable(test::kHomeVariable) + "/backing/";
    test::Harness h({"--demo"});
    prepareExports(h);
    const std::vector<PullPoint> pulls =
        test::isFullTrial()
            ? std::vector<PullPoint>{{0}, {0.1}, {0.5}, {0.9}, {0.99}, {0, "fsync"}, {0, "rename"}, {0, "fsyncdir"}}
            : std::vector<PullPoint>{{0.5}, {0, "fsyncdir"}};

    for (const Export &exported : kExports) {
        for (const PullPoint &pull : pulls) {
            const QString name =
                QString("%1-%2").arg(exported.name, pull.call ? pull.call : QString::number(pull.share));
            SCOPED_TRACE(name.toStdString());
            Medium stick(h.addMedium(name), backings + name);
            ASSERT_TRUE(stick.plugIn());
            ASSERT_EQ(exported.run(h, stick.path()), exported.success);
            const Files earlier = stick.files();
            ASSERT_FALSE(stick.unplug());

            // A second later, so that an export that names its files by the time does not replace the earlier ones.
            h.advance(1000);
            ASSERT_TRUE(stick.plugIn(pull.options(earlier)));
            EXPECT_EQ(exported.run(h, stick.path()), exported.failure);
            const std::optional<Medium::Pull> pulled = stick.unplug();
            ASSERT_TRUE(pulled) << "the export wrote less than before, and the medium was never pulled";

            // The file in writing may be left behind under a hidden name, as it would on a real medium. An earlier
            // file is whole, or a rename replaced it with a whole one before the pull.
            const Files later = stick.files();
            EXPECT_TRUE(!later.contains(pulled->interrupted) ||
                        QFileInfo(pulled->interrupted).fileName().startsWith('.'))
                << qPrintable(pulled->interrupted) << " looks whole and is not";
            for (const auto &[path, content] : earlier) {
                EXPECT_TRUE(later.contains(path) && (later.at(path) == content || pulled->renamed.contains(path)))
                    << qPrintable(path) << " was changed";
            }

            h.advance(1000);
            ASSERT_TRUE(stick.plugIn());
            EXPECT_EQ(exported.run(h, stick.path()), exported.success) << "with the medium put back";
        }
    }

    // Once the dead medium has been unmounted, its mount point goes too, and nothing may put it back on the
    // workstation's own disk.
    for (const Export &exported : kExports) {
        SCOPED_TRACE(exported.name);
        const QString gone = h.addMedium(QString(exported.name) + "-gone");
        h.model<gui::RoutesListModel>().btnScanMedia();
        ASSERT_TRUE(QDir().rmdir(gone));
        EXPECT_NE(exported.run(h, gone), exported.success);
        EXPECT_FALSE(QFileInfo::exists(gone));
    }
    h.stop();
    support::Clock::reset();
}

TEST(PulledMedia, GiveErrorsAndNoFalseSuccess)
{
    const QString program = test::programPath("pullable-medium");
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "built without libfuse3, there is no medium to pull";
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("probe");
    const test::Outcome probe = test::runInOwnMounts({program, folder.path(), folder.filePath("probe"), "--check"});
    if (probe.exitCode != 0)
        GTEST_SKIP() << "this machine lets no process mount a FUSE file system of its own: "
                     << probe.output.trimmed().data();

    const test::ScopedVariable home(test::kHomeVariable, folder.path());
    const test::Outcome outcome = test::runInOwnMounts(
        {QCoreApplication::applicationFilePath(), "--gtest_filter=OnPulledMedia.*", "--gtest_also_run_disabled_tests"},
        test::trialSize(4, 20) * test::kPatienceMs);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output.data();
}
