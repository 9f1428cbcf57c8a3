#include "SmallCharts.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <cstdlib>
#include <future>
#include <sys/resource.h>
#include <thread>
#include <tuple>
#include <unistd.h>

using namespace host;
using demo::box;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ReadingMarksTest = SmallCharts;
using Outcome = CellInstallation::Outcome;

enum class Stop { ByAFaultHeard, WithNoFaultHeard };

/// The library as a stop in the middle of a reading leaves it: a fault that the program heard also leaves the word of
/// it beside the reading's mark; a kill or a loss of power leaves the mark alone.
void copyTree(const QString &from, const QString &to, Stop stop = Stop::ByAFaultHeard)
{
    for (QDirIterator file(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        const QString target = to + file.next().mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(file.filePath(), target));
        if (stop == Stop::ByAFaultHeard && target.endsWith(".reading")) {
            QFile heard(target.chopped(QStringLiteral(".reading").size()) + ".stopped");
            ASSERT_TRUE(heard.open(QIODevice::WriteOnly));
        }
    }
}

/// A program in the place of the one that reads a cell apart, which runs `script` instead.
ApartReader standIn(const QString &folder, const char *script, int longestReadingMs = ApartReader::kLongestReadingMs)
{
    const QString path = folder + "/read-cell-" + QString::number(qHash(QByteArray(script)));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("#!/bin/sh\n") + script + '\n');
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return ApartReader(path, longestReadingMs);
}

} // namespace

// The home as it is on disk while a cell is being read is what a library finds after the reading stopped the program,
// also once the home has been moved elsewhere.
TEST_F(ReadingMarksTest, LeavesOutACellWhoseReadingNeverEndedUntilItIsInstalledAgain)
{
    const QString base = write(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10));
    ASSERT_TRUE(library->installCell("Test", {base}).record);
    restart();
    const QString frozen = folder.filePath("moved");
    library->setFileReader([&](const CellSource &source, const QString &path, QString &error) {
        if (!QFileInfo::exists(frozen))
            copyTree(folder.filePath("library"), frozen);
        return readPlainFile(source, path, error);
    });
    ASSERT_TRUE(library->snapshot().load(*library->snapshot().cells().at(0)));
    library.reset();
    ASSERT_TRUE(QDir(folder.filePath("library")).removeRecursively());

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        library.reset();
        library.emplace(frozen);
        QStringList failed;
        QObject::connect(&*library, &ChartLibrary::cellFailed,
                         [&](const QString &name, const QString &error) { failed << name + ": " + error; });
        // Named by the standing message of a cell that cannot be read, and by no other besides.
        EXPECT_THAT(library->takeLeftOutCells(), IsEmpty());
        library->checkCells();
        const std::vector<StoreWrites> told = library->takeCellReports();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0].error,
                    testing::StrEq("Chart AA5ONE of dataset Test cannot be read: AA5ONE is left out, as reading it "
                                   "stopped the program when it was last tried. It is neither drawn "
                                   "nor checked for dangers until it is installed again."));
        const CellRecordPtr installed = library->snapshot().cells().at(0);
        EXPECT_FALSE(library->snapshot().load(*installed));
        EXPECT_THAT(
            failed,
            ElementsAre("AA5ONE: AA5ONE is left out, as reading it stopped the program when it was last tried."));
        // The cell stays listed, with its files, for the operator to see and to install again.
        EXPECT_TRUE(QFile::exists(installed->source.path));
    }

    // Installed again, from the same files as at a start that is given them or from others, it is read apart from the
    // program first: one that stops that reading too stays out.
    library->setApartReader(standIn(folder.path(), "kill -SEGV $$"));
    const CellInstallation refused = library->installCell("Test", {base});
    EXPECT_EQ(refused.error, "AA5ONE is left out: reading it stopped the program when it was last tried, and it "
                             "stops a reading apart from the program too.");
    EXPECT_FALSE(library->snapshot().load(*library->snapshot().cells().at(0)));
    library->setApartReader(ApartReader());
    const CellInstallation asked = library->installCell("Test", {base});
    ASSERT_EQ(asked.outcome, Outcome::Installed) << qPrintable(asked.error);
    EXPECT_TRUE(library->snapshot().load(*asked.record));
    library.reset();
    library.emplace(frozen);
    EXPECT_THAT(library->takeLeftOutCells(), IsEmpty());
    EXPECT_TRUE(library->snapshot().load(*asked.record));
    EXPECT_THAT(QDir(frozen + "/reading").entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

// A kill or a loss of power in the middle of a reading must not cost the chart, however often it comes: the cell is
// read apart from the program, and only where that fails is it left out.
TEST_F(ReadingMarksTest, ReadsApartACellWhoseReadingEndedWithNoFaultHeard)
{
    ASSERT_TRUE(install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10)));
    restart();
    const auto freezeInto = [&](const QString &from, const QString &frozen) {
        library->setFileReader([from, frozen](const CellSource &source, const QString &path, QString &error) {
            if (!QFileInfo::exists(frozen))
                copyTree(from, frozen, Stop::WithNoFaultHeard);
            return readPlainFile(source, path, error);
        });
    };
    QString home = folder.filePath("library");
    for (const QString killed : {"killed", "killed-again", "killed-once-more"}) {
        SCOPED_TRACE(qPrintable(killed));
        freezeInto(home, folder.filePath(killed));
        ASSERT_TRUE(library->snapshot().load(*library->snapshot().cells().at(0)));
        home = folder.filePath(killed);
        library.reset();
        library.emplace(home);
        EXPECT_THAT(library->takeLeftOutCells(), IsEmpty());
        library->checkCells();
        EXPECT_THAT(library->takeCellReports(), IsEmpty());
        EXPECT_TRUE(library->snapshot().load(*library->snapshot().cells().at(0)));
    }
    // A reading that ends well leaves no mark behind.
    library.reset();
    EXPECT_THAT(QDir(home + "/reading").entryList(QDir::Files | QDir::Hidden), IsEmpty());

    // What fails apart is left out, at once and at later starts, which do not read it apart again. Where no reading
    // apart can be made, nothing is known against the cell, which is read here as ever.
    const std::tuple<const char *, ApartReader, bool> readings[] = {
        {"stops", standIn(folder.path(), "kill -SEGV $$"), true},
        {"never ends", standIn(folder.path(), "exec sleep 30", 300), true},
        {"cannot be started", ApartReader(folder.filePath("nowhere")), false},
        {"is used wrongly", standIn(folder.path(), "exit 2"), false},
        {"is asked to end", standIn(folder.path(), "kill -TERM $$"), false},
        {"is sent a signal that no fault raises", standIn(folder.path(), "kill -USR1 $$"), false},
        {"is woken by an alarm", standIn(folder.path(), "kill -ALRM $$"), false},
        {"aborts", standIn(folder.path(), "kill -ABRT $$"), true},
        // As the system ends a reading that takes all its memory, which would take the program with it here.
        {"is killed", standIn(folder.path(), "kill -KILL $$"), true},
    };
    for (const auto &[kind, apart, isLeftOut] : readings) {
        SCOPED_TRACE(kind);
        const QString failed = folder.filePath(kind);
        library.emplace(home);
        freezeInto(home, failed);
        ASSERT_TRUE(library->snapshot().load(*library->snapshot().cells().at(0)));
        library.reset();
        for (int start = 0; start < 2; ++start) {
            library.emplace(failed);
            library->setApartReader(start == 0 ? apart : standIn(folder.path(), "exit 0"));
            library->checkCells();
            const std::vector<StoreWrites> told = library->takeCellReports();
            ASSERT_EQ(told.size(), isLeftOut ? 1u : 0u);
            if (isLeftOut)
                EXPECT_THAT(told[0].error, testing::HasSubstr("AA5ONE is left out, as reading it stopped the program"));
            EXPECT_EQ(bool(library->snapshot().load(*library->snapshot().cells().at(0))), !isLeftOut);
            library.reset();
        }
        EXPECT_EQ(QDir(failed + "/reading").entryList({"*.reading"}, QDir::Files).isEmpty(), !isLeftOut);
    }
}

// A fault's signal that another program sends the reading apart, as a watchdog does to one that it takes to hang, says
// nothing of the cell: the program ends with a code of its own rather than by the signal, which would leave the cell
// out. A fault of its own ends it by the signal still.
TEST(ReadingApart, EndsWithItsOwnCodeOnlyWhereAnotherProgramSendsItAFaultsSignal)
{
    if (test::kIsSanitized)
        GTEST_SKIP() << "the sanitizers keep the handlers of the faults' signals to themselves";
    const auto statusOf = [](qint64 pid, const QByteArray &field) -> QByteArray {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(field + ':'))
                return line.mid(field.size() + 1).trimmed();
        }
        return {};
    };
    const auto hears = [&](qint64 pid, int signal) -> bool {
        return (statusOf(pid, "SigCgt").toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    };
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        SCOPED_TRACE(signal);
        QProcess reading;
        // It waits for the files on its standard input, which stays open.
        reading.start(ApartReader().program(), {"AA5ONE.000", "0"});
        ASSERT_TRUE(reading.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!hears(reading.processId(), signal) && waited.elapsed() < 10'000)
            std::this_thread::yield();
        ASSERT_TRUE(hears(reading.processId(), signal)) << "the program never listens for the signal";
        ::kill(pid_t(reading.processId()), signal);
        ASSERT_TRUE(reading.waitForFinished());
        EXPECT_EQ(reading.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(reading.exitCode(), ApartReader::kStoppedFromOutside);
    }

    // A fault of its own still ends it by the fault's signal: here the library aborts as it runs out of memory.
    QProcess reading;
    reading.start(ApartReader().program(), {"AA5ONE.000", "0"});
    ASSERT_TRUE(reading.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (!hears(reading.processId(), SIGABRT) && waited.elapsed() < 10'000)
        std::this_thread::yield();
    // What it has taken by now, and a little more.
    const rlim_t roomBytes =
        (statusOf(reading.processId(), "VmSize").split(' ').value(0).toULongLong() + 32 * 1024) * 1024;
    const struct rlimit room = {roomBytes, roomBytes};
    ASSERT_EQ(::prlimit(pid_t(reading.processId()), RLIMIT_AS, &room, nullptr), 0);
    const QByteArray chunk(1 << 20, '\0');
    for (int written = 0; written < 1024 && reading.state() == QProcess::Running; ++written) {
        reading.write(chunk);
        reading.waitForBytesWritten();
    }
    reading.waitForFinished();
    ASSERT_EQ(reading.state(), QProcess::NotRunning);
    EXPECT_EQ(reading.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(reading.exitCode(), SIGABRT);
}

// A mark is not made to outlast a power cut, which may leave it empty or cut short: the cell is read as ever, with
// nothing said, and the mark goes.
TEST_F(ReadingMarksTest, ReadsAsEverACellWhoseMarkAPowerCutLeftDamaged)
{
    ASSERT_TRUE(install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10)));
    restart();
    const QString cut = folder.filePath("cut");
    library->setFileReader([&](const CellSource &source, const QString &path, QString &error) {
        if (!QFileInfo::exists(cut))
            copyTree(folder.filePath("library"), cut, Stop::WithNoFaultHeard);
        return readPlainFile(source, path, error);
    });
    ASSERT_TRUE(library->snapshot().load(*library->snapshot().cells().at(0)));
    library.reset();
    const QStringList marks = QDir(cut + "/reading").entryList({"*.reading"}, QDir::Files);
    ASSERT_EQ(marks.size(), 1);
    const QByteArray whole = test::readFile(cut + "/reading/" + marks[0]);

    const std::pair<const char *, QByteArray> damages[] = {
        {"empty", QByteArray()}, {"cut short", whole.left(whole.size() / 2)}, {"zeros", QByteArray(whole.size(), 0)}};
    for (const auto &[kind, damaged] : damages) {
        SCOPED_TRACE(kind);
        const QString home = folder.filePath(kind);
        copyTree(cut, home, Stop::WithNoFaultHeard);
        test::writeFile(home + "/reading/" + marks[0], damaged);
        library.emplace(home);
        library->setApartReader(standIn(folder.path(), "kill -SEGV $$"));
        EXPECT_THAT(library->takeLeftOutCells(), IsEmpty());
        library->checkCells();
        EXPECT_THAT(library->takeCellReports(), IsEmpty());
        EXPECT_TRUE(library->snapshot().load(*library->snapshot().cells().at(0)));
        library.reset();
        EXPECT_THAT(QDir(home + "/reading").entryList({"*.reading"}, QDir::Files), IsEmpty());
    }
}

// The window never waits for a cell to be read apart from the program, which may take a minute: until a worker has
// settled the doubt, the cell is not there for it, and nothing is said of it.
TEST_F(ReadingMarksTest, HasNoCellReadApartForTheWindow)
{
    ASSERT_TRUE(install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10)));
    restart();
    const QString killed = folder.filePath("killed");
    library->setFileReader([&](const CellSource &source, const QString &path, QString &error) {
        if (!QFileInfo::exists(killed))
            copyTree(folder.filePath("library"), killed, Stop::WithNoFaultHeard);
        return readPlainFile(source, path, error);
    });
    ASSERT_TRUE(library->snapshot().load(*library->snapshot().cells().at(0)));
    library.reset();
    library.emplace(killed);
    library->setApartReader(standIn(folder.path(), "exec sleep 2"));
    const CellRecordPtr cell = library->snapshot().cells().at(0);

    std::future<void> settling = std::async(std::launch::async, [&] { library->checkCells(); });
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(library->snapshot().load(*cell));
    EXPECT_LT(waited.elapsed(), 1000);
    settling.get();
    EXPECT_THAT(library->takeCellReports(), IsEmpty());
    EXPECT_TRUE(library->snapshot().load(*cell));
}

// A cell whose installation stopped the program is no longer in the library to be named with the cells that cannot be
// read, and so is named on its own, once at each start.
TEST_F(ReadingMarksTest, NamesACellLeftOutAsItWasInstalledAtEachStart)
{
    ASSERT_TRUE(install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10)));
    const QString frozen = folder.filePath("moved");
    library->setFileReader([&](const CellSource &source, const QString &path, QString &error) {
        if (!QFileInfo::exists(frozen))
            copyTree(folder.filePath("library"), frozen);
        return readPlainFile(source, path, error);
    });
    const QString newer = write(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 20));
    ASSERT_TRUE(library->installCell("Test", {newer}).record);
    for (int start = 0; start < 2; ++start) {
        library.reset();
        library.emplace(frozen);
        EXPECT_THAT(library->takeLeftOutCells(), ElementsAre("AA5ONE"));
        EXPECT_THAT(library->takeLeftOutCells(), IsEmpty());
    }
}

// The files of every cell are looked through at each start, and that may stop the program as reading them may.
TEST_F(ReadingMarksTest, MarksTheCellsWhoseFilesItLooksThrough)
{
    ASSERT_TRUE(install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10)));
    restart();
    const QString frozen = folder.filePath("moved");
    library->setFileReader([&](const CellSource &source, const QString &path, QString &error) {
        if (!QFileInfo::exists(frozen))
            copyTree(folder.filePath("library"), frozen);
        return readPlainFile(source, path, error);
    });
    library->checkCells();
    ASSERT_THAT(library->takeCellReports(), IsEmpty());
    library.reset();
    library.emplace(frozen);
    library->checkCells();
    const std::vector<StoreWrites> told = library->takeCellReports();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0].error, testing::HasSubstr("AA5ONE is left out"));
}

// Removed, it is no longer named at every start as one that is left out.
TEST_F(ReadingMarksTest, ForgetsACellLeftOutOnceItIsRemoved)
{
    ASSERT_TRUE(install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10)));
    ASSERT_TRUE(install(sea("AA5TWO", 10000, box(11, 20, 11.1, 20.1), 10)));
    const QString frozen = folder.filePath("moved");
    library->setFileReader([&](const CellSource &source, const QString &path, QString &error) {
        if (!QFileInfo::exists(frozen))
            copyTree(folder.filePath("library"), frozen);
        return readPlainFile(source, path, error);
    });
    ASSERT_TRUE(library->snapshot().load(*library->snapshot().find("Test", "AA5ONE")));
    library.reset();
    library.emplace(frozen);
    ASSERT_TRUE(library->removeCell(library->snapshot().find("Test", "AA5ONE")->id));
    library.reset();
    library.emplace(frozen);
    EXPECT_THAT(library->takeLeftOutCells(), IsEmpty());
    EXPECT_THAT(QDir(frozen + "/reading").entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

// A link or a file in the place of the folder of marks is never written through, nor replaced; the operator is told
// once that the cells are read without marks, for as long as the library is open.
TEST_F(ReadingMarksTest, WritesNoMarkThroughALinkAndSaysSo)
{
    const CellRecordPtr installed = install(sea("AA5ONE", 10000, box(10, 20, 10.1, 20.1), 10));
    const QString outside = folder.filePath("outside");
    QDir().mkpath(outside);
    const QString marks = folder.filePath("library/reading");
    for (const bool isLink : {true, false}) {
        SCOPED_TRACE(isLink ? "link" : "file");
        QFile::remove(marks);
        ASSERT_TRUE(QDir(marks).removeRecursively());
        if (isLink) {
            ASSERT_TRUE(QFile::link(outside, marks));
        } else {
            QFile file(marks);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        restart();
        QStringList seen;
        library->setFileReader([&](const CellSource &source, const QString &path, QString &error) {
            seen << QDir(outside).entryList(QDir::Files | QDir::Hidden);
            return readPlainFile(source, path, error);
        });
        const std::vector<StoreWrites> told = library->takeCellReports();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_TRUE(told[0].isStandalone);
        EXPECT_EQ(told[0].source, marks.toStdString());
        EXPECT_EQ(told[0].error, "Chart cells are read without reading marks, as " + marks.toStdString() +
                                     " cannot be a folder of their own: a chart whose reading stops the program "
                                     "stops it again at every start, until that chart is removed.");
        for (int reading = 0; reading < 2; ++reading) {
            EXPECT_TRUE(library->snapshot().load(*installed));
            library->checkCells();
        }
        EXPECT_THAT(library->takeCellReports(), IsEmpty());
        EXPECT_THAT(seen, IsEmpty());
        EXPECT_TRUE(isLink ? QFileInfo(marks).isSymLink() : QFileInfo(marks).isFile() && !QFileInfo(marks).isSymLink());
    }
}

// A folder that could not be made at first is made as a later reading begins: a reading that began unmarked, ending
// meanwhile, leaves the mark of another reading of that cell in place.
TEST_F(ReadingMarksTest, KeepsTheMarkOfAReadingBegunOnceTheFolderCouldBeMade)
{
    const QString blocker = folder.filePath("blocker");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString marksFolder = blocker + "/reading";
    ReadingMarks marks(marksFolder);
    ASSERT_FALSE(marks.isUsable());
    const QString cell = folder.filePath("cells/AA5ONE/AA5ONE.000");
    std::promise<void> begun;
    std::promise<void> ended;
    std::future<QStringList> seen;
    marks.whileReading(cell, {}, [&] {
        EXPECT_TRUE(QFile::remove(blocker));
        seen = std::async(std::launch::async, [&] {
            return marks.whileReading(cell, {}, [&] {
                begun.set_value();
                ended.get_future().wait();
                return QDir(marksFolder).entryList({"*.reading"}, QDir::Files);
            });
        });
        begun.get_future().wait();
        return 0;
    });
    ended.set_value();
    EXPECT_THAT(seen.get(), testing::SizeIs(1));
    EXPECT_TRUE(marks.isUsable());
    EXPECT_THAT(QDir(marksFolder).entryList({"*.reading"}, QDir::Files), IsEmpty());
}

// Cells are read side by side: the one whose reading stopped the program is left out, and those that other threads were
// reading then are tried again.
TEST(ReadingMarksDeathTest, LeavesOutOnlyTheCellWhoseReadingStoppedTheProgram)
{
    // One that is sent, and one that the faulting instruction raises again once the handler gives way.
    const std::pair<const char *, int (*)()> faults[] = {
        {"sent", [] { return std::raise(SIGSEGV); }},
        {"raised by an access", [] { return *static_cast<volatile int *>(reinterpret_cast<void *>(8)); }},
    };
    for (const auto &[kind, fault] : faults) {
        SCOPED_TRACE(kind);
        const QTemporaryDir folder;
        const QString marks = folder.filePath("reading");
        const QString faulty = folder.filePath("cells/one/AA5ONE.000");
        const QString besides = folder.filePath("cells/two/AA5TWO.000");
        EXPECT_DEATH(
            {
                ReadingMarks reading(marks);
                std::promise<void> started;
                std::thread other([&] {
                    reading.whileReading(besides, "two", [&] {
                        started.set_value();
                        std::this_thread::sleep_for(std::chrono::hours(1));
                        return 0;
                    });
                });
                started.get_future().wait();
                reading.whileReading(faulty, "one", fault);
                other.join();
            },
            "");
        const ReadingMarks after(marks);
        ASSERT_EQ(after.leftOut().size(), 1u);
        EXPECT_EQ(after.leftOut()[0].name, "AA5ONE");
        EXPECT_TRUE(after.isLeftOut(faulty));
        EXPECT_FALSE(after.isLeftOut(besides));
        EXPECT_FALSE(after.isLeftOut({}, "two"));
        EXPECT_FALSE(after.isInDoubt(besides));
    }
}

// A fault outside any reading, in a thread that draws or takes sentences, says nothing of the cells being read then;
// nor does a kill. Those are in doubt until a reading apart settles it, however often a kill comes; a fault elsewhere
// is excused once.
TEST(ReadingMarksDeathTest, PutsInDoubtTheCellsBeingReadWhenNoFaultOfTheirsWasHeard)
{
    const QTemporaryDir folder;
    const QString marks = folder.filePath("reading");
    const QString besides = folder.filePath("cells/two/AA5TWO.000");
    const auto stopElsewhereWhileReading = [&] {
        EXPECT_DEATH(
            {
                ReadingMarks reading(marks);
                std::promise<void> started;
                std::thread other([&] {
                    reading.whileReading(besides, "two", [&] {
                        started.set_value();
                        std::this_thread::sleep_for(std::chrono::hours(1));
                        return 0;
                    });
                });
                started.get_future().wait();
                std::abort();
            },
            "");
    };
    const auto killWhileReading = [&] {
        EXPECT_DEATH(
            {
                ReadingMarks reading(marks);
                reading.whileReading(besides, "two", [] { return std::raise(SIGKILL); });
            },
            "");
    };
    const auto isInDoubtAlone = [&] {
        const ReadingMarks after(marks);
        return after.leftOut().empty() && after.isInDoubt(besides) && after.isInDoubt({}, "two");
    };

    for (int time = 0; time < 3; ++time) {
        killWhileReading();
        EXPECT_TRUE(isInDoubtAlone()) << time;
    }
    // Nor does a fault's signal that another program sends, as a watchdog does to one that it takes to hang.
    for (const char *signal : {"SEGV", "ABRT"}) {
        EXPECT_DEATH(
            {
                ReadingMarks reading(marks);
                reading.whileReading(besides, "two", [&] {
                    const int sent = std::system(qPrintable(QStringLiteral("kill -%1 %2").arg(signal).arg(getpid())));
                    std::this_thread::sleep_for(std::chrono::hours(1));
                    return sent;
                });
            },
            "");
        EXPECT_TRUE(isInDoubtAlone()) << signal;
    }
    // A reading apart that ends settles it, and the mark goes.
    ReadingMarks(marks).settle(besides, {}, {});
    EXPECT_FALSE(ReadingMarks(marks).isInDoubt(besides));
    EXPECT_THAT(QDir(marks).entryList({"*.reading"}, QDir::Files), IsEmpty());

    stopElsewhereWhileReading();
    EXPECT_TRUE(isInDoubtAlone());
    // Where it happens again while the cell is read, what that reading damaged may be what stopped it.
    stopElsewhereWhileReading();
    EXPECT_TRUE(ReadingMarks(marks).isLeftOut(besides));
    // Installed again, it is excused once more; a reading that ends is excused again at a later such fault.
    ReadingMarks(marks).forget("AA5TWO", {});
    stopElsewhereWhileReading();
    EXPECT_TRUE(isInDoubtAlone());
    {
        ReadingMarks reading(marks);
        reading.settle(besides, {}, {});
        reading.whileReading(besides, "two", [] { return 0; });
    }
    stopElsewhereWhileReading();
    EXPECT_TRUE(isInDoubtAlone());

    // A reading apart that fails leaves it out, from then on.
    ReadingMarks(marks).settle({}, "two", "its reading stopped with signal 11");
    EXPECT_TRUE(ReadingMarks(marks).isLeftOut(besides));
    EXPECT_FALSE(ReadingMarks(marks).isInDoubt(besides));
    ReadingMarks(marks).forget("AA5TWO", {});
    EXPECT_FALSE(ReadingMarks(marks).isLeftOut(besides));
    EXPECT_THAT(QDir(marks).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}
