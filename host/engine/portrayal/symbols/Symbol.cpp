/*
 * Reads the path strings of symbol parts into painter paths and either measures a glyph by them or
 * draws it. boundsOf and paintGlyph share one posture transform, so lean and lift affect the box
 * and the picture alike. The parts are drawn in the order of the symbol, later ones over earlier
 * ones, each with its own pen and brush.
 */
#include "host/engine/portrayal/symbols/Symbol.h"

#include <QPainter>
#include <QPainterPath>

#include <charconv>
#include <string_view>

namespace host::portrayal {

namespace {

constexpr double kLean = -0.22;

class PathReader
{
public:
    explicit PathReader(const char *text) : m_text(text) {}

    QPainterPath read()
    {
        QPainterPath path;
        char command = 'M';
        while (skipSpaces()) {
            if (std::isalpha(m_text.front())) {
                command = m_text.front();
                m_text.remove_prefix(1);
            }
            add(command, path);
            // Further pairs after a move are lines: "M0 0 5 0 5 5" moves to (0, 0), then draws to
            // (5, 0) and (5, 5).
            if (command == 'M')
                command = 'L';
        }
        return path;
    }

private:
    void add(char command, QPainterPath &path)
    {
        if (command == 'Z')
            return path.closeSubpath();
        const QPointF first = point();
        if (command == 'M') {
            path.moveTo(first);
        } else if (command == 'L') {
            path.lineTo(first);
        } else if (command == 'O') {
            const double radius = number();
            path.addEllipse(first, radius, radius);
        } else if (command == 'Q') {
            path.quadTo(first, point());
        } else {
            const QPointF second = point();
            path.cubicTo(first, second, point());
        }
    }

    bool skipSpaces()
    {
        m_text.remove_prefix(std::min(m_text.find_first_not_of(' '), m_text.size()));
        return !m_text.empty();
    }

    double number()
    {
        skipSpaces();
        double value = 0;
        const auto [end, error] = std::from_chars(m_text.data(), m_text.data() + m_text.size(), value);
        Q_ASSERT_X(error == std::errc(), "symbol path", m_text.data());
        // Where no number can be read the rest of the text is dropped, so that read() ends; what
        // the command still asks for is 0.
        m_text.remove_prefix(error == std::errc() ? end - m_text.data() : m_text.size());
        return value;
    }

    // The braces matter: they make x be read before y, which arguments in parentheses would not
    // promise.
    QPointF point() { return {number(), number()}; }

    std::string_view m_text;
};

QTransform postureOf(const Glyph &glyph)
{
    // A point is lifted first and sheared second: with a lift of 10 the origin goes to (0, -10)
    // and, if leaning, on to (2.2, -10), so a raised symbol stays on the slanted axis.
    return QTransform().shear(glyph.leaning ? kLean : 0, 0).translate(0, -glyph.lift);
}

/// Equal bands or stripes of the object's colours.
QBrush paintOf(const Glyph &glyph, const QRectF &box, Palette palette)
{
    constexpr double kEdge = 0.001;
    if (glyph.colours.size() <= 1)
        return colourOf(glyph.colours.empty() ? Colour::CHGRF : glyph.colours.front(), palette);

    QLinearGradient bands(box.topLeft(), glyph.striped ? box.topRight() : box.bottomLeft());
    const double count = glyph.colours.size();
    for (size_t i = 0; i < glyph.colours.size(); ++i) {
        // Neighbouring colours almost meet, which gives a sharp edge: two colours hold from 0.001
        // to 0.499 and from 0.501 to 0.999.
        bands.setColorAt(i / count + kEdge, colourOf(glyph.colours[i], palette));
        bands.setColorAt((i + 1) / count - kEdge, colourOf(glyph.colours[i], palette));
    }
    return bands;
}

QPen penOf(const SymbolPart &part, const Glyph &glyph, Palette palette)
{
    if (!part.line)
        return Qt::NoPen;
    const Colour colour = part.inked && !glyph.colours.empty() ? glyph.colours.front() : *part.line;
    QPen pen(colourOf(colour, palette), part.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Dashes are measured in pen widths: the round caps turn 0.01 into a dot, and at width 1.4 the
    // gap is about 3.1 units.
    if (part.dotted)
        pen.setDashPattern({0.01, 2.2});
    return pen;
}

} // namespace

QRectF boundsOf(const Glyph &glyph)
{
    QRectF bounds;
    for (const SymbolPart &part : glyph.symbol) {
        const double margin = part.width / 2;
        bounds |= PathReader(part.path).read().boundingRect().adjusted(-margin, -margin, margin, margin);
    }
    return postureOf(glyph).mapRect(bounds);
}

void paintGlyph(QPainter &painter, const Glyph &glyph, Palette palette)
{
    painter.save();
    painter.setTransform(postureOf(glyph), true);
    for (const SymbolPart &part : glyph.symbol) {
        const QPainterPath path = PathReader(part.path).read();
        painter.setPen(penOf(part, glyph, palette));
        if (part.painted)
            painter.setBrush(paintOf(glyph, path.boundingRect(), palette));
        else
            painter.setBrush(part.fill ? QBrush(colourOf(*part.fill, palette)) : Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

} // namespace host::portrayal
