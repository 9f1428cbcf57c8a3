/*
 * Checks how a Home deals with a folder that an interrupted write, a damaged file, missing
 * permissions or a link has left in a poor state. Each test lays out such a folder, builds a Home
 * over it, and then compares the files on disk and, where there is something to tell, the reports
 * taken from it. The common rule is that the operator's own content survives, in its place or as a
 * copy beside it. Some cases first give up root's power to pass over permissions, without which a
 * forbidden file would still open.
 */
#include "host/framework/Home.h"
#include "host/framework/Options.h"

#include "platform/support/Clock.h"
#include "platform/support/Removal.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(Home, RemovesOnlyWhatInterruptedWritesLeftBehind)
{
    const QTemporaryDir folder;
    const QString root = folder.filePath("home");
    const QString settings = root + "/config/application-ecs/current_config/";
    QDir().mkpath(settings);
    QDir().mkpath(root + "/data/charts");
    // Leftovers are named ".unfinished-" and six characters, and are sought at several depths.
    const QStringList left = {settings + ".unfinished-Ab3xYz", root + "/config/.unfinished-000000",
                              root + "/data/charts/.unfinished-q1w2e3"};
    // Near misses: seven characters after the hyphen, no leading dot, and nothing after the
    // hyphen.
    QStringList kept = {settings + "chart.json", settings + ".unfinished-notours", root + "/config/unfinished-abcdef",
                        root + "/data/.unfinished-"};
    // Nothing outside the home is touched, through a linked folder or a link of such a name.
    const QString outside = folder.filePath("outside/");
    // The first name matches the pattern, so a sweep that followed the link to this folder would
    // delete it.
    kept << outside + ".unfinished-zzzzzz" << outside + "target";
    for (const QString &path : left + kept)
        test::writeFile(path, "{}");
    QFile::link(folder.filePath("outside"), root + "/data/linked");
    // The link's own name matches, with "linked" as its six characters. Whether the link goes is
    // not checked, only that its target stays.
    QFile::link(outside + "target", root + "/data/.unfinished-linked");
    // Nor through a folder that is cleared at each start.
    QFile::link(folder.filePath("outside"), root + "/tmp");

    {
        // The scope ends at once, so the checks see what both the start and the end of a Home
        // leave.
        const host::Home home(root);
    }
    for (const QString &path : left)
        EXPECT_FALSE(QFile::exists(path)) << qPrintable(path);
    for (const QString &path : kept)
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
    // The link must have given way to a real folder, while what it led to is among the kept files
    // above.
    EXPECT_TRUE(QFileInfo(root + "/tmp").isDir() && !QFileInfo(root + "/tmp").isSymLink());
}

TEST(Home, StartsOnItsDefaultsBesideASettingsFileThatCannotBeUsedAndKeepsIt)
{
    struct Spoilt {
        const char *name;
        // Null makes a folder in place of the file; "" is not null and makes a file of zero bytes.
        QByteArray content;
        QFile::Permissions permissions;
        const char *told;
    };
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner;
    const Spoilt cases[] = {
        {"zero bytes", "", readable, " is damaged: illegal value at byte 0."},
        {"empty", " \n", readable, " is damaged: illegal value at byte 2."},
        {"cut short", R"({"defaultOperatorPassword": "Sec)", readable, " is damaged: unterminated string at byte 33."},
        {"no object", R"(["defaultOperatorPassword"])", readable, " is damaged: it holds no JSON object."},
        {"unreadable", R"({"defaultOperatorPassword": "Secret"})", {}, " cannot be read (Permission denied)."},
        {"a folder", {}, readable, " cannot be read (a folder is in its place)."},
    };
    for (const Spoilt &each : cases) {
        SCOPED_TRACE(each.name);
        const QTemporaryDir folder;
        const QString path = folder.filePath("config/host.json");
        if (each.content.isNull())
            QDir().mkpath(path);
        else
            test::writeFile(path, each.content);
        QFile::setPermissions(path, each.permissions);

        std::vector<StoreWrites> reports;
        {
            // Covers the whole life of the Home and ends before the file is read back below.
            const test::WithoutPermissionOverride asAnyone;
            host::Home home(folder.path());
            // The default has to answer, even where the file holds a value that merely cannot be
            // read.
            EXPECT_EQ(home.setting("defaultOperatorPassword").toString(), "Tebrik=5");
            reports = home.takeReports();
        }
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].isStandalone);
        EXPECT_EQ(reports[0].error,
                  (path + each.told + " It is kept as it is; the host runs on its defaults.").toStdString());
        EXPECT_EQ(test::readFile(path), each.content);
        // A null and an empty byte array compare equal, so the content alone would not tell a
        // folder from an empty file.
        EXPECT_EQ(QFileInfo(path).isDir(), each.content.isNull());
    }
}

/// Runs `work` without root's power over permissions, on a thread of its own, also for access(): Qt's QFileInfo asks
/// it, and it judges root by the permitted capabilities, which this thread gives up for good.
void asAnyUser(const std::function<void()> &work)
{
    // Linux keeps capabilities for each thread, so the rest of the process loses nothing. Joining
    // before the return keeps what `work` refers to alive while it runs.
    std::thread([&work] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        syscall(SYS_capget, &header, data);
        // The two are numbers 1 and 2, so the mask is 2 | 4 = 6, and both lie in the first of the
        // two 32-bit words.
        const unsigned override = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        data[0].effective &= ~override;
        // Cleared together with the effective set, which the kernel does not let exceed the
        // permitted one.
        data[0].permitted &= ~override;
        syscall(SYS_capset, &header, data);
        work();
    }).join();
}

TEST(Home, NeverSeedsASettingsFileThatItsFolderHidesAndKeepsItOnceItShows)
{
    const QTemporaryDir folder;
    const QString config = folder.filePath("config");
    const QString path = config + "/host.json";
    const QByteArray operators = R"({"s63HardwareId": "ABCDE"})";
    test::writeFile(path, operators);
    // Without search permission on the folder the file cannot even be looked up, which must not be
    // taken for its absence.
    QFile::setPermissions(config, {});

    std::vector<StoreWrites> reports;
    asAnyUser([&] {
        host::Home home(folder.path());
        EXPECT_EQ(home.setting("s63HardwareId").toString(), "");
        // Taken before the retry, so the single report expected below comes from the start.
        reports = home.takeReports();
        // The folder is mended while the host runs.
        QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Writing is possible again from here on, so this is the moment when defaults held back
        // could overwrite the operator's file.
        home.retry();
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].isStandalone);
    EXPECT_THAT(reports[0].error, testing::HasSubstr((path + " cannot be read (Permission denied).").toStdString()));
    EXPECT_EQ(test::readFile(path), operators);
}

TEST(Home, InstallsTheStandardPresetsBesideOnesCutShortAndNeverThroughALinkToNothing)
{
    const QTemporaryDir folder;
    const QString presets = folder.filePath("shared/presets/");
    const QByteArray shipped = test::readFile(host::Home::shipped("presets/Base.json"));
    // With an empty preset, half of it and the whole would be the same, and the cases would prove
    // nothing.
    ASSERT_FALSE(shipped.isEmpty());
    const QTemporaryDir elsewhere;
    const QString linkedFile = elsewhere.filePath("Base.json");
    const QString nothing = elsewhere.filePath("not-there.json");
    test::writeFile(linkedFile, "{}");

    const struct {
        const char *name;
        QByteArray content; ///< null for a link
        QString linkTo;
        const char *told; ///< empty where nothing is to be told
        QByteArray installed;
    } cases[] = {
        {"cut short", shipped.left(shipped.size() / 2), {}, "cannot be used (it is damaged: ", shipped},
        {"empty", "", {}, "was empty. It is kept as ", shipped},
        {"a link to nothing", {}, nothing, "cannot be read (it links to a file that is not there)", {}},
        {"a link to a file", {}, linkedFile, "", shipped},
    };
    // A fixed time makes the name of the kept copy predictable: 20261230-213000.
    support::Clock::setNow(QDateTime(QDate(2026, 12, 30), QTime(21, 30), Qt::UTC));
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        // The cases share one folder, so each starts by clearing what the last one installed. The
        // link targets lie elsewhere and stay.
        support::removeTree(folder.filePath("shared"));
        QDir().mkpath(presets);
        if (each.content.isNull())
            ASSERT_TRUE(QFile::link(each.linkTo, presets + "Base.json"));
        else
            test::writeFile(presets + "Base.json", each.content);

        host::Home home(folder.filePath({}));
        std::string told;
        for (const StoreWrites &report : home.takeReports())
            told += report.error;
        EXPECT_THAT(told, testing::HasSubstr(each.told));
        // Every text contains the empty string, so the check above passes for the silent case
        // whatever is told; this one demands silence.
        EXPECT_EQ(told.empty(), !*each.told) << told;
        // A link has to remain a link: the preset is written through it to its target, not put in
        // its place.
        EXPECT_EQ(QFileInfo(presets + "Base.json").isSymLink(), each.content.isNull());
        EXPECT_EQ(test::readFile(presets + "Base.json"), each.installed);
        if (!each.content.isNull())
            EXPECT_EQ(test::readFile(presets + "Base.json.damaged-20261230-213000"), each.content);
    }
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(nothing));
    // The clock is shared by the whole process, so later tests would otherwise run at the fixed
    // time.
    support::Clock::reset();
}

} // namespace
