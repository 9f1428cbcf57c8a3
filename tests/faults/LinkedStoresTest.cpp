// Stores of the home that are links: to nothing, as to a medium that is not mounted yet, or to a file elsewhere.

#include "faults/Stores.h"
#include "host/stores/Sqlite.h"
#include "platform/markers/IMarkersDatabase.h"
#include "settings/Settings.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace qorvanta::ecs;

namespace {

// One store of the home to be replaced by a link, with the words expected when it leads nowhere.
struct Linked {
    const char *path; ///< in the home
    const char *told; ///< a part of what the window says of it
};

// Drives both the making of the links and the checks. %1 stands for the full path of the link; the
// settings entries have none, so the replacement leaves their text as it is.
const Linked kLinks[] = {
    {"data/logbook.db", "The logbook cannot be written: %1 links to a file that is not there"},
    {"data/markers.db", "Markers cannot be saved: %1 links to a file that is not there"},
    {"data/routes.sqlite", "Routes cannot be saved: %1 links to a file that is not there"},
    {"data/charts/catalogue.db", "The chart catalogue cannot be written: %1 links to a file that is not there"},
    {"config/application-ecs/current_config/vessel.json", "vessel.json (it links to a file that is not there)"},
    {"config/application-ecs/current_config/chart.json", "chart.json (it links to a file that is not there)"},
    {"config/application-ecs/current_config/ecs.json", "ecs.json (it links to a file that is not there)"},
};

QStringList filesIn(const QString &folder)
{
    // System is needed to list links that lead nowhere, and Hidden to list dot files, so a
    // leftover of either kind counts too.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(LinkedStores, StayLinksAreNamedAndNothingIsMadeWhereTheyLead)
{
    test::Harness h;
    const Marker marker{1, {54.5, 10.25}};
    // Shows that this marker is accepted while the file is ordinary, so the refusal below comes
    // from the link.
    ASSERT_TRUE(app().getMarkersDatabase()->insertMarker(marker));
    h.stop();

    const QTemporaryDir outside;
    for (const Linked &link : kLinks) {
        const QString path = h.home() + '/' + link.path;
        // SQLite's side files go too. The settings files have none, and a removal that finds
        // nothing does no harm.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        // QFile::link fails if the name is taken, hence the removal above. The target is never
        // made, so the link dangles.
        ASSERT_TRUE(QFile::link(outside.filePath(QFileInfo(path).fileName()), path)) << link.path;
    }
    h.start();
    settings::set(settings::VesselSettings::MMSI, "211234560");
    EXPECT_FALSE(app().getMarkersDatabase()->insertMarker(marker));
    h.advance(3000);
    for (const Linked &link : kLinks) {
        const QString path = h.home() + '/' + link.path;
        EXPECT_TRUE(h.shows(QString(link.told).replace("%1", path))) << link.told;
        // isSymLink looks at the link itself, so it holds for a dangling one and fails if a save
        // put an ordinary file there.
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << link.path;
    }
    h.stop();
    EXPECT_THAT(filesIn(outside.path()), testing::IsEmpty());

    // A link to a database elsewhere is never written through either, and neither is a journal that is a link.
    const QString markers = h.home() + "/data/markers.db";
    // Removes the link left by the first part, not what it leads to.
    QFile::remove(markers);
    // The temporary connection closes at the end of this statement, before the bytes are read for
    // the later comparison.
    ASSERT_TRUE(host::Sqlite(outside.filePath("markers.db")).execute("CREATE TABLE markers (number INTEGER)"));
    const QByteArray elsewhere = test::readFile(outside.filePath("markers.db"));
    ASSERT_TRUE(QFile::link(outside.filePath("markers.db"), markers));
    const QString routes = h.home() + "/data/routes.sqlite";
    // The database's own link goes, so that only the one at its -wal name remains to be refused.
    QFile::remove(routes);
    ASSERT_TRUE(QFile::link(outside.filePath("routes-wal"), routes + "-wal"));
    h.start();
    EXPECT_FALSE(app().getMarkersDatabase()->insertMarker(marker));
    h.advance(3000);
    EXPECT_TRUE(h.shows("Markers cannot be saved: " + markers + " is a link"));
    EXPECT_TRUE(h.shows("Routes cannot be saved: " + routes + "-wal links to a file that is not there"));
    h.stop();
    EXPECT_EQ(test::readFile(outside.filePath("markers.db")), elsewhere);
    // Neither a side file beside the database nor the target of the -wal link was made.
    EXPECT_THAT(filesIn(outside.path()), testing::ElementsAre("markers.db"));
}

TEST(LinkedStores, ASettingsFileKeptElsewhereStaysALinkAndTakesWhatIsChanged)
{
    test::Harness h;
    h.stop();
    const QTemporaryDir outside;
    const QStringList files = {"chart.json", "ecs.json", "vessel.json"};
    for (const QString &file : files) {
        const QString path = h.settingsDir() + file;
        ASSERT_TRUE(QFile::rename(path, outside.filePath(file)) && QFile::link(outside.filePath(file), path));
    }
    h.start();
    h.evaluate("Settings.Vessel.setSetting(VesselSettings.MMSI, \"211234560\")");
    h.evaluate("Settings.Chart.setSetting(ChartSettings.SAFETY_CONTOUR, 12)");
    h.evaluate("Settings.ECS.setSetting(EcsSettings.UNITS_DEPTH, 1)");
    h.advance(2000);
    h.restart();
    h.advance(2000);
    h.stop();
    // A save that renamed a new file over the path would replace the link and leave the outside
    // file stale.
    for (const QString &file : files)
        EXPECT_TRUE(QFileInfo(h.settingsDir() + file).isSymLink()) << file.toStdString();
    const auto stored = [&](const QString &file, const char *key) {
        // A number and a string compare alike: 12 and "12" both give "12". A missing key gives an
        // empty string, which fails the checks.
        return QJsonDocument::fromJson(test::readFile(outside.filePath(file)))[key].toVariant().toString();
    };
    EXPECT_EQ(stored("vessel.json", "MMSI"), "211234560");
    EXPECT_EQ(stored("chart.json", "SAFETY_CONTOUR"), "12");
    EXPECT_EQ(stored("ecs.json", "UNITS_DEPTH"), "1");
    // No temporary file may stay beside the targets either.
    EXPECT_THAT(filesIn(outside.path()), testing::UnorderedElementsAreArray(files));
}
