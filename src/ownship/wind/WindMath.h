#pragma once

namespace qorvanta::ecs::gui {

struct Wind {
    double speedKn = 0;
    double angle = 0; ///< Where the wind comes from, degrees.
};

/// The wind over the water, its direction from north, from the wind felt on board, its angle from the bow.
Wind calcTrueWind(const Wind &apparent, double heading, double stwKn);

/// The Beaufort number of a wind speed; -1 when the speed is not a number.
int getBeaufortScale(double speedKn);

} // namespace qorvanta::ecs::gui
