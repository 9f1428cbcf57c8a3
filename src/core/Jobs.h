#pragma once

#include "platform/support/BackgroundJobs.h"

namespace qorvanta::ecs {

/// The background work of one of the module's objects. All of it is stopped and waited for when the module is released.
class Jobs : public support::BackgroundJobs
{
public:
    Jobs() : BackgroundJobs(&moduleGroup()) {}

    static support::JobGroup &moduleGroup();
};

} // namespace qorvanta::ecs
