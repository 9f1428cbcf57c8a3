/*
 * Checks the rules around chart data that need no running application: the wording of installation
 * results, the hours at which certificate warnings are given, the row handling of the chart tree
 * and the search for user charts on media. The first two are tables of cases run through static
 * functions, with the time passed in. The other two work on a live object, and there the order of
 * the calls is part of what is checked.
 */
#include "chartdata/CertificatesWatcher.h"
#include "chartdata/SencTreeModel.h"
#include "chartdata/install/InstallationMessages.h"
#include "chartdata/install/UserChartImportSearcher.h"
#include "platform/support/SystemPaths.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace qorvanta::ecs;
using testing::ElementsAre;

namespace {

constexpr qint64 kDayMs = 86'400'000;

// The date is fixed and the time is taken as local, so the cases depend only on the hour they give
// and not on the day they run.
qint64 at(QTime time)
{
    return QDateTime({2025, 1, 15}, time).toMSecsSinceEpoch();
}

TEST(InstallationMessages, WordEachCellAndSumUp)
{
    using enum InstallationResult;
    // Each row holds a cell's result, the end of its line and a part of the summary. The flag
    // after the result decides between installed with warnings and not installed when the result
    // is a failure, and a result of unknown number counts as a warning.
    const std::tuple<CellInstallationResult, const char *, const char *> cases[] = {
        {{"A", 2, 3, ChartInstalled, true}, "installed without warnings and errors.", "was successful."},
        {{"A", 2, 3, ChartFailed, true}, "installed with warnings.", "with warnings (see installation log)."},
        {{"A", 2, 3, ChartFailed, false}, "not installed.", "with errors (see installation log)."},
        {{"A", 2, 3, CellAlreadyInstalled}, "installed with warnings. Cell already installed", "with warnings ("},
        {{"A", 2, 3, InstallationResult(47)}, "installed with warnings.", "with warnings ("},
        {{"A", 2, 3, WrongEdition},
         "not installed. Incorrect Edition Number 2 of update expecting: 7",
         "with errors ("},
        {{"A", 2, 3, PermitExpired},
         "not installed. SSE 25 - The permit for ENC A has expired. This cell may be out of date and MUST NOT be used "
         "for Primary NAVIGATION.",
         "with errors ("},
    };
    for (const auto &[cell, line, summary] : cases) {
        // The function passed last supplies the expected edition, which appears only in the line
        // about a wrong edition.
        const auto messages =
            gui::InstallationMessages::ofChartInstallation("D", {{}, ChartInstalled, {cell}}, [](auto) { return 7; });
        EXPECT_THAT(messages.lines, ElementsAre(QString("Cell A edition 2 update 3 ") + line));
        EXPECT_TRUE(messages.summary.contains(summary)) << qPrintable(messages.summary);
    }

    // A cancelled dataset is a warning and the wrong edition an error, so the summary names both.
    // With 999 as the expected edition, the part saying what was expected is left out.
    const auto mixed = gui::InstallationMessages::ofChartInstallation(
        "D", {{"why"}, CellCancelled, {{"A", 2, 3, WrongEdition}}}, [](auto) { return 999; });
    EXPECT_TRUE(mixed.lines.at(0).startsWith("A warning occurred while installing dataset D. Cell has been cancelled"));
    EXPECT_THAT(mixed.lines.mid(1),
                ElementsAre("Cell A edition 2 update 3 not installed. Incorrect Edition Number 2 of update", "why"));
    EXPECT_EQ(mixed.summary, "The installation passed with errors and warnings (see installation log).");
}

TEST(CertificatesWatcher, WarnsEarlyOnlyAtSetHours)
{
    using enum CertificatesWatcher::CertificateStatus;
    // Each row holds the time left, the hour, whether a warning is forced, and the result, where
    // empty means silence. Expired certificates and those in their last day are reported at 15:00,
    // an hour at which the others stay silent. Exactly one day left belongs to the seven-day
    // warning, given at 23:00 and until just before 4:00. Exactly seven days belongs to the
    // thirty-day warning, given at 11:00. Exactly thirty days gives none even when forced.
    const std::tuple<qint64, QTime, bool, std::optional<CertificatesWatcher::CertificateStatus>> cases[] = {
        {-1, {15, 0}, false, Expired},
        {0, {15, 0}, false, ExpiresWithin24Hours},
        {kDayMs, {15, 0}, false, {}},
        {kDayMs, {15, 0}, true, ExpiresWithin7Days},
        {kDayMs, {3, 59}, false, ExpiresWithin7Days},
        {kDayMs, {4, 0}, false, {}},
        {kDayMs, {23, 0}, false, ExpiresWithin7Days},
        {7 * kDayMs, {23, 0}, false, {}},
        {7 * kDayMs, {11, 0}, false, ExpiresWithin30Days},
        {7 * kDayMs, {12, 0}, false, {}},
        {30 * kDayMs, {11, 0}, true, {}},
    };
    for (const auto &[leftMs, time, force, expected] : cases) {
        SACertificate certificate;
        certificate.validUntil = at(time) + leftMs;
        EXPECT_EQ(CertificatesWatcher::checkCertificate(certificate, at(time), force), expected)
            << leftMs << " at " << qPrintable(time.toString());
    }

    // The next check is an hour away, as from 15:20 to 16:20, unless a set hour comes sooner, as
    // from 10:30 to 11:00. In the last millisecond of the day it falls on midnight.
    for (const auto &[now, next] :
         {std::pair<QTime, QTime>{{10, 30}, {11, 0}}, {{11, 0}, {12, 0}}, {{15, 20}, {16, 20}}})
        EXPECT_EQ(CertificatesWatcher::calculateNextCheckTime(at(now)), at(next));
    EXPECT_EQ(CertificatesWatcher::calculateNextCheckTime(at({23, 59, 59, 999})), at({0, 0}) + kDayMs);
}

TEST(SencTreeModel, InsertsBeforeARowOrAppendsAndRemovesOnlyRowsThatExist)
{
    SencTreeModel tree;
    auto *last = new ::TreeNode;
    EXPECT_FALSE(tree.removeNode());
    // An empty tree has no row 0 to insert before. The refusal leaves the node with the caller,
    // which is why it can be appended next.
    EXPECT_FALSE(tree.insertNode(last, {}, 0));
    EXPECT_TRUE(tree.insertNode(last));
    EXPECT_FALSE(tree.insertNode(last)) << "it would be owned twice";
    EXPECT_TRUE(tree.insertNode(new ::TreeNode, {}, 0));
    EXPECT_EQ(tree.getNodeByRow(1), last);
    EXPECT_FALSE(tree.removeNode({}, 2));
    EXPECT_TRUE(tree.removeNode({}, 0));
    EXPECT_EQ(tree.getNodeByRow(0), last);
}

TEST(UserChartImportSearcher, FindsFilesOnRemovableMediaUntilStopped)
{
    const QTemporaryDir media;
    const test::ScopedVariable root(support::kMediaRootVariable, media.path());
    // Only the first file counts: it lies deep in a folder and has its extension in capitals. The
    // second is a text file in a folder that merely looks like a chart, and the third is on a
    // device whose name rules it out.
    for (const char *name : {"stick/deep/A.DB3", "stick/folder.db3/notes.txt", "mmcblk0p1/b.db3"})
        test::writeFile(media.filePath(name), "x");

    gui::UserChartImportSearcher searcher;
    QSignalSpy found(&searcher, &gui::UserChartImportSearcher::resultFound);
    QSignalSpy finished(&searcher, &gui::UserChartImportSearcher::searchFinished);
    searcher.search();
    searcher.stopSearch();
    searcher.search();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0][0], media.filePath("stick/deep/A.DB3"));
    // The search begun after the stop finds nothing yet still reports its end, so two searches
    // give one hit and two finishes.
    EXPECT_EQ(finished.size(), 2);
}

} // namespace
