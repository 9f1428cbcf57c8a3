#pragma once

#include "host/engine/chart/Cell.h"
#include "host/engine/portrayal/PortrayalSettings.h"
#include "host/engine/portrayal/symbols/Sprites.h"

#include <variant>

namespace host::portrayal {

/// Lines or rings in Mercator metres. Going along a ring, its area lies on the right.
struct Outline {
    std::vector<QPolygonF> parts;
    GeoBox bounds;

    static std::shared_ptr<const Outline> ofLines(const std::vector<QPolygonF> &lonLat);
    bool encloses(QPointF point) const;
};

using OutlinePtr = std::shared_ptr<const Outline>;

struct Fill {
    Colour colour;
    double opacity = 1;
};

enum class Dash { Solid, Dashed, Dotted };
/// A small figure repeated along a line; those with a side point into the area.
enum class Ornament { None, Tees, Chevrons, Rings, Arrows, Zigzags };

struct Line {
    Colour colour;
    double width = 1; ///< in symbol units
    Dash dash = Dash::Solid;
    Ornament ornament = Ornament::None;
};

/// What covers what, from the bottom up.
enum class Stratum { Ground, Cover, Buildings, Contours, Limits, Dangers, Shore, Overhead };

/// An area or a line, painted one way.
struct Figure {
    OutlinePtr outline;
    std::variant<Fill, Pattern, Line> paint;
    Stratum stratum = Stratum::Ground;
    double scaleMinimum = 0; ///< the smallest scale at which it shows; 0 for any
};

/// The arc of a light, between bearings from the light.
struct Sector {
    Colour colour;
    double fromDeg = 0;
    double sweepDeg = 360;
    double radius = 0;    ///< in symbol units
    double legLength = 0; ///< in symbol units
    bool faint = false;
};

/// In the order in which marks claim their room. Up to Aid they are always drawn, and in this order.
enum class Role { Note, Landmark, Danger, Light, Aid, Sounding, Detail, AidLabel, AreaSymbol, Name, MinorLabel };

/// Something of a fixed size that stands at a position.
struct Mark {
    std::variant<Glyph, Text, Sector> look;
    Role role = Role::Detail;
    QPointF anchor = {};    ///< in Mercator metres
    double angleDeg = 0;    ///< clockwise from up
    bool turns = false;     ///< the angle is a bearing and follows the chart
    bool beside = false;    ///< a label that leaves the position to a symbol
    double rank = 0;        ///< within its role, the lowest claims first
    OutlinePtr within = {}; ///< the line or area that it describes, which must be large enough to hold it
    bool roams = false;     ///< moves to the part of its area that is in view
    double scaleMinimum = 0;
};

/// A cell turned into things to paint, for one style and any viewport. Immutable.
struct CellDrawing {
    CellPtr cell;
    OutlinePtr coverage;
    std::vector<Figure> figures; ///< in the order of painting
    std::vector<Mark> marks;
};

CellDrawing symbolize(const CellPtr &cell, const ChartStyle &style);

/// A point well inside the rings; nothing when they have no width.
std::optional<QPointF> interiorPoint(const std::vector<QPolygonF> &rings, const GeoBox &bounds);

} // namespace host::portrayal
