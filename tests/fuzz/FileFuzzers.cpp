/*
 * Registers the fuzzers for route files, settings files and backup archives. A route that can be
 * read is also written again, to run the writer over mutated values. All inputs share one scratch
 * folder, so the settings and backup consumers remove what a run leaves there.
 */
#include "fuzz/Fuzzer.h"

#include "host/stores/routes/Rtz.h"
#include "preferences/backup/BackupArchive.h"
#include "settings/Settings.h"
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QProcess>

namespace {

namespace backup = qorvanta::backup;
using namespace qorvanta::ecs::settings;

QByteArrayList routeSeeds()
{
    const QByteArray document = R"(<route version="1.0"><routeInfo routeName="a"/><waypoints>
<waypoint id="1"><position lat="1" lon="2"/></waypoint><waypoint id="2"><position lat="2" lon="2"/></waypoint>
</waypoints></route>)";
    // The same route goes in plain and packed, so that mutations reach its text as well as the
    // container around it.
    return fuzz::realSamples("rtz", {"*.rtz", "*.rtzp"}) << document << *host::rtz::pack("a.rtz", document);
}

void readRoute(const QByteArray &input)
{
    const auto document = host::rtz::unpack(input);
    if (const auto route = document ? host::rtz::read(*document) : std::nullopt)
        host::rtz::write(*route);
}

QByteArrayList settingsSeeds()
{
    QByteArrayList seeds;
    for (const char *folder : {":/Brix/defaults_settings", ":/common/defaults_settings"}) {
        for (QDirIterator file(folder); file.hasNext();)
            seeds << test::readFile(file.next());
    }
    return seeds;
}

// The file has to be in place before loadSettings() looks for it. The store is a temporary, so
// nothing it holds reaches the next input.
template <class Store, class... Arguments>
void load(const char *fileName, const QByteArray &input, Arguments... arguments)
{
    fuzz::scratchFile(fileName, input);
    Store(fuzz::scratchPath({}) + '/', arguments...).loadSettings();
}

// Each store reads the same bytes under its own file name, whichever store the seed was meant for.
void readSettings(const QByteArray &input)
{
    load<EcsSettings>("ecs.json", input);
    load<ChartSettings>("chart.json", input, fuzz::scratchPath("shared"));
    load<VesselSettings>("vessel.json", input);
    load<GroundingCheckSettings>("groundingCheck.json", input);
    load<TargetsSettings>("targets.json", input);
    load<EchoSettings>("echo.json", input);
    load<SensorSettings>("sensors.json", input);
    load<CommonData>("common_data.json", input);
    // A damaged file is kept beside the new one: a million of them would fill the disk.
    for (QDirIterator kept(fuzz::scratchPath({}), {"*.damaged-*"}, QDir::Files); kept.hasNext();)
        QFile::remove(kept.next());
}

QByteArrayList backupSeeds()
{
    fuzz::scratchFile("source/charts/cell", "content");
    backup::writeArchive(fuzz::scratchPath("seed.tar"), {{"data", fuzz::scratchPath("source")}}, {});
    // Uncompressed too, so that mutations reach the entries' headers.
    QProcess gzip;
    // The archive is compressed despite its name. Given on standard input, gzip neither asks for a
    // .gz suffix nor deletes the file.
    gzip.setStandardInputFile(fuzz::scratchPath("seed.tar"));
    gzip.start("gzip", {"-d"});
    gzip.waitForFinished();
    return {test::readFile(fuzz::scratchPath("seed.tar")), gzip.readAllStandardOutput()};
}

void readBackup(const QByteArray &input)
{
    // The target lies one folder deeper than it need, so that an entry such as "../x" lands in
    // "around", where the check below finds it.
    QDir target(fuzz::scratchPath("around/target"));
    constexpr support::DiskRoom kRoom = {64 << 20, 4096};
    backup::unpackArchive(fuzz::scratchFile("backup.tar", input), {"data"}, target.path(), kRoom, {});
    // Must come before the check: once the target is gone, anything left in "around" was written
    // outside it.
    target.removeRecursively();
    if (QDir around(fuzz::scratchPath("around")); around.exists() && !around.isEmpty())
        std::abort(); // an entry has left its folder
}

const fuzz::Registration rtz({"rtz", routeSeeds, readRoute});
const fuzz::Registration settingsFiles({"settings", settingsSeeds, readSettings});
const fuzz::Registration backups({"backup", backupSeeds, readBackup});

} // namespace
