#include "host/framework/Home.h"
#include "host/framework/Options.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

TEST(Home, RemovesOnlyWhatInterruptedWritesLeftBehind)
{
    const QTemporaryDir folder;
    const QString root = folder.filePath("home");
    const QString settings = root + "/config/application-ecs/current_config/";
    QDir().mkpath(settings);
    QDir().mkpath(root + "/data/charts");
    const QStringList left = {settings + ".unfinished-Ab3xYz", root + "/config/.unfinished-000000",
                              root + "/data/charts/.unfinished-q1w2e3"};
    QStringList kept = {settings + "chart.json", settings + ".unfinished-notours", root + "/config/unfinished-abcdef",
                        root + "/data/.unfinished-"};
    // Nothing outside the home is touched, through a linked folder or a link of such a name.
    const QString outside = folder.filePath("outside/");
    kept << outside + ".unfinished-zzzzzz" << outside + "target";
    for (const QString &path : left + kept)
        test::writeFile(path, "{}");
    QFile::link(folder.filePath("outside"), root + "/data/linked");
    QFile::link(outside + "target", root + "/data/.unfinished-linked");

    {
        const host::Home home(root);
    }
    for (const QString &path : left)
        EXPECT_FALSE(QFile::exists(path)) << qPrintable(path);
    for (const QString &path : kept)
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
}

TEST(Home, StartsOnItsDefaultsBesideASettingsFileThatCannotBeUsedAndKeepsIt)
{
    struct Spoilt {
        const char *name;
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
            const test::WithoutPermissionOverride asAnyone;
            host::Home home(folder.path());
            EXPECT_EQ(home.setting("defaultOperatorPassword").toString(), "Tebrik=5");
            reports = home.takeReports();
        }
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].isStandalone);
        EXPECT_EQ(reports[0].error,
                  (path + each.told + " It is kept as it is; the host runs on its defaults.").toStdString());
        EXPECT_EQ(test::readFile(path), each.content);
        EXPECT_EQ(QFileInfo(path).isDir(), each.content.isNull());
    }
}

} // namespace
