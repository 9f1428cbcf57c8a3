/*
 * Solves the triangle made by the wind felt on board, the ship's motion and the wind over the
 * water, and sorts a wind speed into its Beaufort number. Both functions depend on their arguments
 * alone.
 */
#include "ownship/wind/WindMath.h"

#include "core/ecsUtils.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace qorvanta::ecs::gui {

Wind calcTrueWind(const Wind &apparent, double heading, double stwKn)
{
    const double felt = apparent.speedKn;
    const double cosine = std::cos(qDegreesToRadians(apparent.angle));
    // With the wind dead ahead or astern, rounding alone pushes both arguments out of their domains.
    const double speedKn = std::sqrt(std::max(felt * felt + stwKn * stwKn - 2 * felt * stwKn * cosine, 0.0));
    // With no wind over the water there is no direction to work out, and the division below would
    // be by zero.
    if (speedKn == 0)
        return {0, ecsUtils::normalizeAngle(heading)};

    // The angle between the felt and the true wind. Felt 10 kn at 90 degrees, with 10 kn through
    // the water, gives 14.1 kn and a veer of 45, so 135 off the bow.
    const double veer = qRadiansToDegrees(std::acos(std::clamp((felt - stwKn * cosine) / speedKn, -1.0, 1.0)));
    // The true wind lies further from the bow than the felt one, on the same side, so the apparent
    // angle has to run from 0 to 360 and not be signed.
    const double offBow = apparent.angle + (apparent.angle < 180 ? veer : -veer);
    return {speedKn, ecsUtils::normalizeAngle(heading + ecsUtils::normalizeAngle(offBow))};
}

int getBeaufortScale(double speedKn)
{
    static constexpr std::array<double, 12> kLowerLimitsKn{0.6, 3, 7, 11, 16, 21, 27, 34, 41, 48, 56, 64};
    // No comparison with NaN holds, so the search below would run to the end and answer 12.
    if (std::isnan(speedKn))
        return -1;
    // Counts the limits reached: 20 kn has reached five and gives 5, and 64 kn, exactly on the
    // last limit, gives 12.
    return int(std::upper_bound(kLowerLimitsKn.begin(), kLowerLimitsKn.end(), speedKn) - kLowerLimitsKn.begin());
}

} // namespace qorvanta::ecs::gui
