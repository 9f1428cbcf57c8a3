#pragma once

#include "support/Harness.h"

namespace bench {

/// The mean time of a frame, so that those which wait for a new picture count too.
double frameMs(QQuickWindow &window, const std::function<void(int)> &beforeFrame);

/// Returns once the main scene's picture is finished and on the screen.
void waitForChart(const test::Harness &harness);

} // namespace bench
