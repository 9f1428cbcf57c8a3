#include "host/engine/portrayal/Quilt.h"

#include "host/engine/chart/Shape.h"

namespace host {

namespace {

/// A cell still reads well when it is shown this many times smaller than it was compiled for.
constexpr double kComfortableReduction = 4;
/// Beyond this it is a blot, and only its outline is drawn.
constexpr double kGreatestReduction = 40;
/// Bounds the work of a picture of many small cells.
constexpr size_t kMostCells = 32;

/// 1 for a cell that suits the scale, more the further it must be magnified or reduced.
double misfit(const CellRecord &cell, double scale)
{
    const double reduction = scale / cell.info.compilationScale;
    return std::max({1.0, 1 / reduction, reduction / kComfortableReduction});
}

} // namespace

std::vector<CellRecordPtr> byPrecedence(std::vector<CellRecordPtr> cells, double scale)
{
    std::erase_if(cells, [scale](const CellRecordPtr &cell) {
        return !cell->state.isDrawn() || scale > cell->info.compilationScale * kGreatestReduction;
    });
    std::stable_sort(cells.begin(), cells.end(), [scale](const CellRecordPtr &a, const CellRecordPtr &b) {
        return misfit(*a, scale) < misfit(*b, scale);
    });
    return cells;
}

double contentScale(const Viewport &viewport, const ChartStyle &style)
{
    return style.fixedScale > 0 ? style.fixedScale : viewport.trueScale();
}

std::vector<CellRecordPtr> quiltAt(const ChartSnapshot &charts, QPointF lonLat, double scale)
{
    return byPrecedence(charts.cellsAt(lonLat), scale);
}

std::vector<CellRecordPtr> quilt(const ChartSnapshot &charts, const Viewport &viewport, double scale,
                                 const std::function<bool(const CellRecord &)> &usable)
{
    std::vector<CellRecordPtr> shown;
    Shape uncovered = Shape::box(geoBounds(viewport));
    for (const CellRecordPtr &cell : byPrecedence(charts.cells(), scale)) {
        if (uncovered.isEmpty() || shown.size() == kMostCells)
            break;
        const Shape coverage = coverageNear(cell->info, uncovered.bounds());
        if (!coverage.intersects(uncovered) || (usable && !usable(*cell)))
            continue;
        shown.push_back(cell);
        uncovered = uncovered.difference(coverage);
    }
    return shown;
}

GeoBox geoBounds(const Viewport &viewport)
{
    const QRectF metres = viewport.mercatorBounds();
    const auto longitude = [](double x) { return x / mercator::kWorldWidthM * 360; };
    const auto latitude = [](double y) { return mercator::unproject({0, y}).y(); };
    return {longitude(metres.left()), latitude(metres.top()), longitude(metres.right()), latitude(metres.bottom())};
}

} // namespace host
