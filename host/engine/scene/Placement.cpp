/*
 * Works out how a picture painted for one viewport has to be shifted, turned and scaled to lie
 * right in another.
 */
#include "host/engine/scene/Placement.h"

#include <algorithm>
#include <cmath>

namespace host {

Placement::Placement(const Viewport &picture, const Viewport &view)
    : magnification(picture.mercatorMetresPerPixel() / view.mercatorMetresPerPixel()),
      turnDeg(std::remainder(view.rotationDeg - picture.rotationDeg, 360.0))
{
    // A point goes through these steps in reverse: the picture's middle moves to the origin, is
    // scaled and turned there, and lands where the view shows that centre.
    const QPointF middle = view.toScreen(picture.centre);
    transform.translate(middle.x(), middle.y());
    transform.rotate(turnDeg);
    transform.scale(magnification, magnification);
    transform.translate(-picture.size.width() / 2, -picture.size.height() / 2);
    if (isSharp())
        transform = QTransform::fromTranslate(std::round(transform.dx()), std::round(transform.dy()));

    // Taken after the rounding above, so the spare width belongs to the transform that is really
    // used.
    const QRectF seen = transform.inverted().mapRect(view.rect());
    sparePx =
        std::min({seen.left(), seen.top(), picture.size.width() - seen.right(), picture.size.height() - seen.bottom()});
}

bool Placement::isSharp() const
{
    constexpr double kTolerance = 1e-6;
    return std::abs(magnification - 1) < kTolerance && std::abs(turnDeg) < kTolerance;
}

} // namespace host
