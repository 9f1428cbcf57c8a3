#pragma once

// The parts of a vessel's picture that the own ship and targets have in common. Each is drawn with the canvas's pen.

#include <QGeoCoordinate>

namespace host {

class OverlayCanvas;

/// Metres from the reference point to the four sides.
struct Hull {
    double toBow = 0;
    double toStern = 0;
    double toPort = 0;
    double toStarboard = 0;
};

struct Motion {
    double courseDeg;
    double speedKn;
    double turnDegPerMinute = 0;
};

struct VectorStyle {
    double lengthS;
    double markStepS; ///< 0 for no time marks
    int arrowheads;   ///< one through the water, two over the ground
};

/// Draws nothing and gives false when the outline would be too small to tell, or a figure is not a number.
bool drawHull(OverlayCanvas &canvas, const QGeoCoordinate &position, double headingDeg, const Hull &hull);

/// The way ahead for the vector's time, curved when the motion has a rate of turn.
void drawVector(OverlayCanvas &canvas, const QGeoCoordinate &position, const Motion &motion, const VectorStyle &style);

} // namespace host
