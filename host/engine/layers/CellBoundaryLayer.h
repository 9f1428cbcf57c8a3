/*
 * Declares the overlay that is told which cells to outline and draws them from its own shared
 * list.
 */
#pragma once

#include "host/engine/layers/CustomLayer.h"
#include "platform/engine/IChartCell.h"
#include "platform/engine/ToolLayers.h"

namespace host {

/// The outlines of chosen cells' coverage, with their names.
class CellBoundaryLayer : public CustomLayer, public ICellBoundaryLayer
{
public:
    using CustomLayer::CustomLayer;

    bool showCellBoundaries(const ChartCells &cells) override;
    bool hideCellBoundaries(const ChartCells &cells) override;
    bool isCellBoundaryShown(const std::shared_ptr<IChartCell> &cell) const override;

    void paint(OverlayCanvas &canvas) const override;

private:
    // Holds ChartCell objects only, each cell once; showCellBoundaries is the one place that adds
    // to it.
    Guarded<ChartCells> m_cells;
};

} // namespace host
