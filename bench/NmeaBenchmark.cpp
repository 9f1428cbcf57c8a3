#include "Benchmark.h"
#include "host/sensors/AisDecoder.h"
#include "host/sensors/Sentence.h"
#include "host/sensors/SentenceDecoder.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int kRuns = 15;

/// What every line goes through in the running system: it becomes a record, whose text the engine decodes.
int decodeFile(const QString &path)
{
    const QByteArray bytes = test::readFile(path);
    host::SentenceDecoder sentences;
    host::AisDecoder ais;
    int messageCount = 0;
    host::LineSplitter().append({bytes.constData(), std::size_t(bytes.size())}, [&](std::string_view line) {
        if (const auto sentence = host::Sentence::parse(line)) {
            for (const auto &record : sentences.decode(*sentence, "file", 0))
                messageCount += ais.decode(record->sentence).has_value();
        }
    });
    return messageCount;
}

void runReference(const QString &path)
{
    QProcess process;
    process.setStandardInputFile(path);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start("gpsdecode", QStringList());
    process.waitForFinished();
}

} // namespace

HALCYRA_BENCHMARK(nmea, 0.5)
{
    const QString path = test::dataPath("nmea/ais/us-coast-sar.log");
    if (!QFileInfo::exists(path) || QStandardPaths::findExecutable("gpsdecode").isEmpty())
        return bench::skip("it needs the real-world test data and gpsdecode");
    if (decodeFile(path) == 0)
        throw std::runtime_error("nothing was decoded");
    return {bench::medianMs(kRuns, [&] { decodeFile(path); }), bench::medianMs(kRuns, [&] { runReference(path); }),
            "ms"};
}
