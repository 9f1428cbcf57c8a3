// Reading and painting the dense cell.

#include "Benchmark.h"
#include "host/engine/chart/CellCache.h"
#include "host/engine/chart/ChartLibrary.h"
#include "host/engine/portrayal/ChartPainter.h"
#include "host/engine/portrayal/DisplayGroups.h"
#include "host/engine/portrayal/rules/Drawing.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>
#include <ogrsf_frmts.h>

#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

namespace {

using namespace host;

constexpr char kDenseCell[] = "enc/san-diego/ENC_ROOT/US5CA72M/US5CA72M.000";
constexpr int kRuns = 9;

/// Everything is drawn, whatever its scale minimum.
ChartStyle fullDisplay()
{
    PortrayalSettings settings;
    settings.setDisplayParameter(DisplayParameter::Mode, int(DisplayCategory::Full));
    settings.setParameter(PortrayalParameterScene::PP_UseScaleMinimum, false);
    return settings.chartStyle();
}

Viewport viewOfWhole(const GeoBox &bounds)
{
    Viewport view{.centre = bounds.centre(), .size = {1920, 1080}};
    const double heightM = mercator::project({0, bounds.north}).y() - mercator::project({0, bounds.south}).y();
    view.scale = heightM / view.size.height() * view.pixelsPerMetre;
    return view;
}

/// The geometry is handed over already on the screen.
double plainPassMs(const Cell &cell, const Viewport &view)
{
    std::vector<Feature> features = cell.features();
    for (Feature &feature : features) {
        for (QPolygonF &part : feature.parts) {
            for (QPointF &point : part)
                point = view.toScreen(point);
        }
    }

    return bench::medianMs(kRuns, [&] {
        QImage picture(view.size.toSize(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::cyan);
        for (const Feature &feature : features) {
            if (feature.primitive == Primitive::Area) {
                QPainterPath path;
                for (const QPolygonF &ring : feature.parts)
                    path.addPolygon(ring);
                painter.drawPath(path);
            } else if (feature.primitive == Primitive::Line) {
                for (const QPolygonF &part : feature.parts)
                    painter.drawPolyline(part);
            } else if (feature.objectClass == ObjectClass::SOUNDG) {
                painter.drawText(feature.position(), QString::number(*feature.number(AttributeCode::VALSOU)));
            } else if (feature.primitive == Primitive::Point) {
                painter.drawPoint(feature.position());
            }
        }
    });
}

void readEveryFeature(const QString &path)
{
    const GDALDatasetUniquePtr dataset(GDALDataset::Open(qUtf8Printable(path), GDAL_OF_VECTOR));
    for (OGRLayer *layer : dataset->GetLayers()) {
        for (const OGRFeatureUniquePtr &feature : layer)
            benchmark::DoNotOptimize(feature->GetGeometryRef());
    }
}

} // namespace

HALCYRA_BENCHMARK(redraw, 2.0)
{
    if (!QFileInfo::exists(test::dataPath(kDenseCell)))
        return bench::skip("the real-world test data is absent");

    const QTemporaryDir folder;
    ChartLibrary library(folder.path());
    const CellRecordPtr record = library.installFolder(test::dataPath(kDenseCell)).front().record;
    const CellPtr cell = library.snapshot().load(*record);
    const Viewport view = viewOfWhole(record->info.bounds);
    // A new painter each time has nothing symbolized and no symbol painted.
    const auto redraw = [&] {
        benchmark::DoNotOptimize(ChartPainter().render(library.snapshot(), view, fullDisplay()));
    };
    return {bench::medianMs(kRuns, redraw), plainPassMs(*cell, view), "ms"};
}

HALCYRA_BENCHMARK_ROUNDS(cell_load, 1.5, 5, Median)
{
    const QString path = test::dataPath(kDenseCell);
    if (!QFileInfo::exists(path))
        return bench::skip("the real-world test data is absent");

    RegisterOGRS57();
    // As the library reads a cell that is not in its cache: marked while it is read.
    const QTemporaryDir folder;
    CellCache cache(0);
    cache.setReadingMarks(std::make_shared<ReadingMarks>(folder.filePath("reading")));
    const auto load = [&] { benchmark::DoNotOptimize(portrayal::symbolize(cache.read({path}).cell, fullDisplay())); };
    const auto [oursMs, referenceMs] = bench::medianMsByTurns(kRuns, load, [&] { readEveryFeature(path); });
    return {oursMs, referenceMs, "ms"};
}
