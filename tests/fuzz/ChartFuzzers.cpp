/*
 * Registers six fuzzers that feed mutated bytes to the chart readers: cells, their updates,
 * catalogues, permits, and certificates with signatures. Each pairs a function that gathers seeds,
 * from real samples or from harbourCell(), with one that consumes a single input. Readers that
 * take a path get the input through a scratch file of a fixed name, which the next input
 * overwrites. Most results are dropped: a failure shows as a crash, a sanitizer's report or an
 * abort.
 */
#include "fuzz/Fuzzer.h"
#include "fuzz/HarbourCell.h"

#include "host/demo/charts/s57/ExchangeSet.h"
#include "host/engine/chart/CellCache.h"
#include "host/engine/chart/UpdateHistory.h"
#include "host/engine/portrayal/ChartPainter.h"
#include "host/engine/safety/HazardSearch.h"
#include "host/engine/scene/PickReport.h"
#include "host/engine/senc/ChartSource.h"
#include "host/engine/senc/S63.h"
#include "support/TestSupport.h"

namespace {

using namespace host;
using demo::box;

// The values index the files that harbourCell() yields, base cell first and then its update, so
// their order matters.
enum HarbourFile { Base, Update };

QByteArray harbourFile(HarbourFile file)
{
    // Built once, since the update fuzzer asks for the base again with each input.
    static const std::vector<demo::CellFile> files = fuzz::harbourCell().files();
    return QByteArray::fromStdString(files[file].bytes);
}

void paintAndQuery(const ChartSnapshot &charts, QPointF centre)
{
    // As far as the harbour cell is wide, so that a zone around its centre takes in all of it:
    // 10.01 ± 0.02 spans 9.99 to 10.03, the cell 10 to 10.02.
    constexpr double kReachDeg = 0.02;
    const Shape zone = Shape::box(GeoBox::around(QPolygonF() << centre).grown(kReachDeg));
    const Viewport view{.centre = centre, .scale = 30000, .size = {320, 240}};
    const ChartStyle style{.symbolizedBoundaries = true, .fullLightLines = true, .useScaleMinimum = false};
    ChartPainter().render(charts, view, style);
    for (const FeatureRef &feature : ChartPainter::pick(charts, zone, view, style))
        describeFeature(feature, fuzz::scratchPath("cell"));
    for (const Finding &finding : findHazards(charts, zone, {.depthM = 10, .contourM = 10, .heightM = 20}))
        finding.pieces();
}

/// Does with the files whatever is done with an installed cell, if they would be installed.
void useCell(const QByteArray &base, const QByteArray &update)
{
    CellRecord record;
    record.source.path = fuzz::scratchFile("cell/AA5HARBR.000", base);
    record.source.lastUpdate = update.isEmpty() ? 0 : 1;
    // Written even when empty, so that an earlier input's update does not stay beside the new
    // base.
    fuzz::scratchFile("cell/AA5HARBR.001", update);
    // A new cache for each input: the path is the same each time, and a cell kept from the last
    // input must not stand in for this one.
    const auto cache = std::make_shared<CellCache>(0);
    const CellPtr cell = cache->load(record);
    if (!cell)
        return;
    record.info = cell->info();
    // The snapshot gets a copy of the record, so the info has to be filled in before.
    const ChartSnapshot charts({{record.dataSet}, {std::make_shared<CellRecord>(record)}}, cache);
    readUpdateHistory(charts, record);
    paintAndQuery(charts, record.info.bounds.centre());
}

// The second seed turns the wreck's VALSOU into "nan", which is as long as "2.5", so that the
// lengths and offsets recorded in the file still hold.
QByteArrayList cellSeeds()
{
    // Mutation hardly ever spells a figure that is no number.
    return {harbourFile(Base), harbourFile(Base).replace("2.5\x1f", "nan\x1f")};
}

QByteArrayList catalogueSeeds()
{
    demo::writeExchangeSet(fuzz::scratchPath("seed").toStdString(), {fuzz::harbourCell()});
    return fuzz::realSamples("enc", {"CATALOG.031"}) << test::readFile(fuzz::scratchPath("seed/CATALOG.031"));
}

void readCatalogue(const QByteArray &input)
{
    // The check below needs the closing slash: without it a sibling folder such as "set2" would
    // pass for the set.
    static const QString root = fuzz::scratchPath("set/");
    [[maybe_unused]] static const auto cellPath = fuzz::harbourCell().write((root + "AA5HARBR").toStdString());
    fuzz::scratchFile("set/CATALOG.031", input);
    for (const auto &[name, cell] : ChartSource::read(root).cells) {
        for (const OfferedFile &file : cell.files) {
            if (!file.path.isEmpty() && !QDir::cleanPath(file.path).startsWith(root))
                std::abort(); // an entry has left its exchange set
        }
    }
}

QByteArrayList permitSeeds()
{
    return fuzz::realSamples("s63", {"PERMIT.TXT"})
           << ":ENC\r\nNO4D061320000830BEB9BFE3C7C6CE68B16411FD09F96982795C77B204F54D48,0,1,PM,\r\n";
}

void readPermits(const QByteArray &input)
{
    for (const QByteArray &line : s63::permitLinesOf(input)) {
        if (const auto permit = s63::CellPermit::parse(line)) {
            // The answer is dropped on purpose: a permit that fails here still goes on to
            // decryptCell(), with the input serving as the encrypted cell too.
            permit->isIssuedFor("12348");
            s63::decryptCell(input, permit->cellKeys("12348"));
        }
    }
}

QByteArrayList signatureSeeds()
{
    QByteArray signature;
    for (const char *part : {"Signature part R:", "Signature part S:", "Signature part R:", "Signature part S:",
                             "BIG p", "BIG q", "BIG g", "BIG y"})
        signature += QByteArray("// ") + part + "\r\n8E00 82E3 C046 DFE6 C422 F44C C111 DBF6 ADEE 9467.\r\n";
    return fuzz::realSamples("s63", {"*.CRT", "signature-*.txt"}) << signature;
}

void readCertificateAndSignature(const QByteArray &input)
{
    static const SACertificate administrator =
        s63::readCertificate(fuzz::realSamples("s63", {"*.CRT"}).value(0)).value_or(SACertificate());
    s63::readCertificate(input);
    if (const auto signature = s63::SignatureFile::parse(input)) {
        signature->isCertifiedBy(administrator);
        // The input doubles as the content that its own signature is checked against.
        signature->signs(input);
    }
}

/// A real cell, whose first update changes lists of pointers, which the harbour cell's updates never do.
const QString kListsCell = QStringLiteral("enc/us-west-coast/ENC_ROOT/US1WC01M/US1WC01M");

QByteArrayList listUpdateSeeds()
{
    return {test::readFile(fuzz::realFile(kListsCell + ".001"))};
}

void readListUpdate(const QByteArray &input)
{
    static const QString base = fuzz::realFile(kListsCell + ".000");
    // Copied once, so that the mutated updates land beside the copy and not in the real data.
    static const QString copy = fuzz::scratchFile("lists/US1WC01M.000", test::readFile(base));
    fuzz::scratchFile("lists/US1WC01M.001", input);
    readCell({copy});
}

// The constructors enter the fuzzers before main() runs. Names must differ, for emplace() ignores
// a second fuzzer of the same name.
const fuzz::Registration cells({"cell", cellSeeds, [](const QByteArray &input) { useCell(input, {}); }});
const fuzz::Registration updates({"update", [] { return QByteArrayList{harbourFile(Update)}; },
                                  [](const QByteArray &input) { useCell(harbourFile(Base), input); }});
const fuzz::Registration listUpdates({"update-lists", listUpdateSeeds, readListUpdate});
const fuzz::Registration catalogues({"catalogue", catalogueSeeds, readCatalogue});
const fuzz::Registration permits({"permits", permitSeeds, readPermits});
const fuzz::Registration signatures({"signatures", signatureSeeds, readCertificateAndSignature});

} // namespace
