#include "host/framework/Logger.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace {

using Severity = host::Logger::LogSeverity;

TEST(Logger, WritesWhatCameFromOutsideAsTheWindowShowsIt)
{
    host::Logger logger(Severity::Trace);
    testing::internal::CaptureStderr();
    logger.log(Severity::Info, "The charts of /media/CHARTS are installed already");
    // A path or a name from a file: a line break must not forge a line, nor an override turn the text round, nor an
    // escape drive the terminal. Letters of any script stay.
    logger.log(Severity::Error, "Chart of /media/evil\u202Etxt.exe\nhalcyra-host: forged\a\x1b[2J Мерроу");
    const QStringList lines = QString::fromStdString(testing::internal::GetCapturedStderr()).split('\n');

    ASSERT_EQ(lines.size(), 3) << lines.join('|').toStdString();
    EXPECT_TRUE(lines[0].endsWith(" info    The charts of /media/CHARTS are installed already"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" error   Chart of /media/eviltxt.exe halcyra-host: forged[2J Мерроу"))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], "");
}

} // namespace
