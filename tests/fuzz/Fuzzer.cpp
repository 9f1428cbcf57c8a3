// libFuzzer's entry points. HALCYRA_FUZZER names the fuzzer to run; without it the program lists them.

#include "fuzz/Fuzzer.h"

#include "support/TestSupport.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

namespace fuzz {
namespace {

constexpr int kLongestSampleBytes = 1 << 14;

std::map<QString, Fuzzer> &fuzzers()
{
    static std::map<QString, Fuzzer> all;
    return all;
}

Fuzzer chosen;

[[noreturn]] void lacksData(const QString &what)
{
    std::fprintf(stderr,
                 "%s: its seed data is not there: %s. Put the shared data beside the checkout, or name its folder in "
                 "HALCYRA_TEST_DATA.\n",
                 chosen.name, qPrintable(what));
    std::exit(1);
}

} // namespace

Registration::Registration(const Fuzzer &fuzzer)
{
    fuzzers().emplace(fuzzer.name, fuzzer);
}

QString scratchPath(const QString &name)
{
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

QString scratchFile(const QString &name, const QByteArray &content)
{
    // Not test::writeFile: waiting for the disk would take most of the time.
    QFile file(scratchPath(name));
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        std::abort();
    return file.fileName();
}

QByteArrayList realSamples(const QString &folder, const QStringList &patterns)
{
    QByteArrayList samples;
    for (QDirIterator file(test::dataPath(folder), patterns, QDir::Files, QDirIterator::Subdirectories);
         file.hasNext();)
        samples << test::readFile(file.next()).left(kLongestSampleBytes);
    if (samples.isEmpty())
        lacksData(QStringLiteral("no file %1 in %2").arg(patterns.join(", "), test::dataPath(folder)));
    return samples;
}

QString realFile(const QString &relativePath)
{
    const QString path = test::dataPath(relativePath);
    if (!QFileInfo(path).isFile())
        lacksData(QStringLiteral("no file %1").arg(path));
    return path;
}

} // namespace fuzz

/// Fontconfig keeps a little until the end, and GDAL loses a few bytes over some updates.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libgdal\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    const auto found = fuzz::fuzzers().find(qEnvironmentVariable("HALCYRA_FUZZER"));
    if (found == fuzz::fuzzers().end()) {
        for (const auto &[name, fuzzer] : fuzz::fuzzers())
            std::puts(fuzzer.name);
        std::exit(0);
    }
    fuzz::chosen = found->second;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argumentCount = 1;
    static const auto *application = new QGuiApplication(argumentCount, *argv);
    Q_UNUSED(application)

    // Also when a single input is being replayed, so that one without its data fails alike. The last argument is the
    // corpus folder otherwise.
    const QByteArrayList seeds = fuzz::chosen.seeds();
    if (const QString corpus = (*argv)[*argc - 1]; QFileInfo(corpus).isDir()) {
        for (int number = 0; const QByteArray &seed : seeds)
            test::writeFile(QStringLiteral("%1/seed-%2").arg(corpus).arg(++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    fuzz::chosen.consume(QByteArray(data, static_cast<int>(size)));
    return 0;
}
