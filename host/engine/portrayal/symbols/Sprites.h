#pragma once

#include "host/engine/portrayal/symbols/Symbol.h"

#include <QHash>
#include <QImage>

namespace host::portrayal {

struct Lettering {
    Colour colour = Colour::CHBLK;
    int size = 11; ///< in symbol units
    bool italic = false;
    bool bold = false;
};

struct Text {
    QString text; ///< may have several lines
    Lettering lettering;
    QString subscript = {}; ///< the decimetres of a sounding
    bool underlined = false;
};

/// A symbol repeated over an area.
struct Pattern {
    Symbol symbol;
    int spacing = 0; ///< in symbol units
    bool staggered = true;
};

struct Sprite {
    QImage image;
    QRect box; ///< of the image, around the charted position
};

/// Symbols, texts and patterns as small pictures, each painted once. For one thread at a time.
class Sprites
{
public:
    /// Forgets what was painted for another palette or size, or when too much has gathered.
    void prepare(Palette palette, double pixelsPerUnit);

    Palette palette() const { return m_palette; }
    double pixelsPerUnit() const { return m_pixelsPerUnit; }

    /// Turned clockwise.
    Sprite of(const Glyph &glyph, double angleDeg = 0);
    /// Centred on the position.
    Sprite of(const Text &text);
    QImage tileOf(const Pattern &pattern);

private:
    template <class Paint>
    Sprite remembered(const QByteArray &key, Paint paint);
    Sprite paint(const Glyph &glyph, int angleDeg) const;
    Sprite paint(const Text &text) const;
    Sprite paint(const Pattern &pattern) const;

    Palette m_palette = Palette::Day;
    double m_pixelsPerUnit = 1;
    QHash<QByteArray, Sprite> m_sprites;
};

} // namespace host::portrayal
