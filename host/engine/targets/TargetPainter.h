#pragma once

#include "host/engine/targets/TargetState.h"

#include <vector>

namespace host {

class OverlayCanvas;
class PortrayalSettings;
struct ShipState;

/// Which targets a scene's settings let through. A selected or dangerous one is never hidden.
class TargetFilter
{
public:
    explicit TargetFilter(const PortrayalSettings &settings);

    bool shows(const TargetState &target) const;

private:
    QVector<AisTargetType> m_hiddenTypes;
    bool m_hidesSleeping = false;
    double m_rangeNm = qInf();
    TargetType m_standsForPair;
};

/// Draws the targets of one type with their tracks, vectors and labels, and for the AIS the rings of its zones.
void drawTargets(OverlayCanvas &canvas, TargetType type, std::vector<TargetState> targets, const ShipState &ownShip,
                 const TargetRules &rules);

} // namespace host
