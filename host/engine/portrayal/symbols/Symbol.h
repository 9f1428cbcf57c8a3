#pragma once

#include "host/engine/portrayal/Palette.h"

#include <QRectF>

#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace host::portrayal {

/// One stroke of a symbol. Its path has the absolute commands M, L, Q, C and Z of SVG and "O x y radius" for a circle.
/// A unit is a pixel at 96 dpi; the origin is the charted position, and y points down.
struct SymbolPart {
    const char *path;
    std::optional<Colour> fill = {};
    std::optional<Colour> line = {};
    double width = 1;
    bool dotted = false;
    bool painted = false; ///< filled with the colours of the object
    bool inked = false;   ///< drawn in the first colour of the object
};

using Symbol = std::span<const SymbolPart>;

/// A symbol as one object wears it.
struct Glyph {
    Symbol symbol;
    std::vector<Colour> colours = {}; ///< from the top down, or from the left
    bool striped = false;             ///< the colours stand side by side
    bool leaning = false;             ///< as whatever floats does on a chart
    int lift = 0;                     ///< units above the position: a topmark stands on its mark
};

/// The box that the glyph covers, in units.
QRectF boundsOf(const Glyph &glyph);
void paintGlyph(QPainter &painter, const Glyph &glyph, Palette palette);

/// The vocabulary of the symbol tables.
namespace symbols {

constexpr SymbolPart line(Colour colour, const char *path, double width = 1)
{
    return {.path = path, .line = colour, .width = width};
}

constexpr SymbolPart solid(Colour colour, const char *path)
{
    return {.path = path, .fill = colour};
}

constexpr SymbolPart outlined(Colour fill, Colour outline, const char *path)
{
    return {.path = path, .fill = fill, .line = outline};
}

constexpr SymbolPart dangerLine(std::optional<Colour> fill, const char *path)
{
    return {.path = path, .fill = fill, .line = Colour::CHBLK, .width = 1.4, .dotted = true};
}

constexpr SymbolPart body(const char *path)
{
    return {.path = path, .line = Colour::CHBLK, .painted = true};
}

constexpr SymbolPart inked(const char *path)
{
    return {.path = path, .line = Colour::LANDF, .width = 1.2, .inked = true};
}

} // namespace symbols

} // namespace host::portrayal
