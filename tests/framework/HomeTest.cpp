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

} // namespace
