#pragma once

#include "host/engine/ownship/PastTrack.h"
#include "platform/engine/IOwnShipManager.h"

#include <QMap>

namespace host {

class OverlayCanvas;
class PortrayalSettings;

/// An own ship at one moment.
struct ShipState {
    QGeoCoordinate position;
    bool isFixOfThisRun = false; ///< false for the last known position of an earlier run
    QMap<VesselAttributeCode, QVariant> attributes;

    /// The position to measure from: invalid while there is no fix of this run.
    QGeoCoordinate currentPosition() const { return isFixOfThisRun ? position : QGeoCoordinate(); }

    /// NaN when it is not known.
    double number(VesselAttributeCode code) const;
};

/// The circle of a scene's anchor watch.
struct AnchorCircle {
    QGeoCoordinate anchor;
    double radiusM;

    /// Nothing while no watch is set.
    static std::optional<AnchorCircle> of(const PortrayalSettings &settings);
    /// A ship without a position is not known to have left it.
    bool isLeftBy(const QGeoCoordinate &position) const
    {
        return position.isValid() && anchor.distanceTo(position) > radiusM;
    }
};

void drawMainShip(OverlayCanvas &canvas, const ShipState &ship, const std::vector<PastTrack::Run> &track);
/// The secondary sensors' track, position and heading line.
void drawSecondShip(OverlayCanvas &canvas, const ShipState &ship, const std::vector<PastTrack::Run> &track);

} // namespace host
