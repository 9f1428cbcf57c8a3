/*
 * Keeps a list of chosen cells and outlines their coverage in paint. Cells are matched by
 * isSameCell, not by pointer, when they are added, removed or looked up. Changes are made under
 * the list's lock, and a repaint is asked for after it is released.
 */
#include "host/engine/layers/CellBoundaryLayer.h"

#include "host/engine/chart/ChartCell.h"
#include "host/engine/layers/OverlayCanvas.h"

#include <algorithm>

namespace host {

namespace {

bool holds(const ChartCells &cells, const std::shared_ptr<IChartCell> &wanted)
{
    return std::ranges::any_of(cells, [&](const auto &cell) { return cell && cell->isSameCell(wanted); });
}

bool isInstalledCell(const std::shared_ptr<IChartCell> &cell)
{
    return dynamic_cast<const ChartCell *>(cell.get()) != nullptr;
}

} // namespace

bool CellBoundaryLayer::showCellBoundaries(const ChartCells &cells)
{
    // One cell of another type, or a null one, refuses the whole request. The static_cast in paint
    // depends on this check.
    if (!std::ranges::all_of(cells, isInstalledCell))
        return false;
    // Test and insertion share one lock, so that two threads cannot add the same cell twice; a
    // duplicate within the request is caught too.
    m_cells.with([&](ChartCells &shown) {
        for (const auto &cell : cells) {
            if (!holds(shown, cell))
                shown.push_back(cell);
        }
    });
    update();
    return true;
}

bool CellBoundaryLayer::hideCellBoundaries(const ChartCells &cells)
{
    m_cells.with(
        [&](ChartCells &shown) { std::erase_if(shown, [&](const auto &cell) { return holds(cells, cell); }); });
    update();
    return true;
}

bool CellBoundaryLayer::isCellBoundaryShown(const std::shared_ptr<IChartCell> &cell) const
{
    return holds(m_cells.get(), cell);
}

void CellBoundaryLayer::paint(OverlayCanvas &canvas) const
{
    // Loops over a copy, so the lock is not held while drawing.
    for (const auto &cell : m_cells.get()) {
        const CellRecordPtr record = static_cast<const ChartCell &>(*cell).record();
        const CellInfo &info = record->info;
        canvas.setPen(Colour::CHMGD, 3);
        for (const Rings &area : info.coverage) {
            for (const QPolygonF &ring : area)
                canvas.drawArea(canvas.toScreen(ring));
        }
        const QPointF northWest = canvas.viewport.toScreen({info.bounds.west, info.bounds.north});
        canvas.drawLabel(northWest, info.name, Colour::CHMGD, Qt::AlignLeft | Qt::AlignBottom);
    }
}

} // namespace host
