#pragma once

#include "host/engine/chart/Cell.h"
#include "host/engine/layers/Overlay.h"

#include <atomic>

namespace host {

/// The difference between two states of a cell: what is new or changed is outlined, what is gone is struck out.
/// Any thread.
class UpdateOverlay : public Overlay
{
public:
    UpdateOverlay() : Overlay(Stacking::Highlight) {}

    void show(qint64 cellId, const CellPtr &before, const CellPtr &after);
    void clear();
    bool showsCell(qint64 cellId) const { return m_cellId == cellId; }
    void paint(OverlayCanvas &canvas) const override;

private:
    struct Difference {
        std::vector<FeatureRef> changed;
        std::vector<FeatureRef> gone;
    };

    Guarded<Difference> m_difference;
    std::atomic<qint64> m_cellId = 0;
};

} // namespace host
