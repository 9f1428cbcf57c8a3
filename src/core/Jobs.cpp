/*
 * Creates the shared job group on first use, whichever thread asks.
 */
#include "core/Jobs.h"

namespace qorvanta::ecs {

support::JobGroup &Jobs::moduleGroup()
{
    static support::JobGroup group;
    return group;
}

} // namespace qorvanta::ecs
