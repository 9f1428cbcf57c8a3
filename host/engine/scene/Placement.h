#pragma once

#include "host/engine/geo/Viewport.h"

namespace host {

/// Where a picture that was painted for one viewport lies in another.
struct Placement {
    Placement(const Viewport &picture, const Viewport &view);

    /// From the picture's pixels to the view's. When `isSharp` it moves by whole pixels.
    QTransform transform;
    double magnification;
    double turnDeg; ///< in [-180, 180]
    /// The least distance, in the picture's pixels, by which it reaches beyond the view; negative when it leaves a gap.
    double sparePx;

    /// The picture is only shifted, so it is as good as a new one.
    bool isSharp() const;
};

} // namespace host
