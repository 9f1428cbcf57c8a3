/*
 * Paints glyphs, texts and pattern tiles into small images and keeps them for reuse. prepare()
 * sets the palette and scale for what follows and must run before the sprites are asked for. Each
 * public call builds a key from all that shapes its picture, and remembered() paints only when
 * that key is new. The box of a sprite tells where its image lies relative to the charted
 * position.
 */
#include "host/engine/portrayal/symbols/Sprites.h"

#include <QFontMetrics>
#include <QPainter>

namespace host::portrayal {

namespace {

constexpr int kMostSprites = 4000;
constexpr double kSubscriptSize = 0.8;
constexpr double kSubscriptDrop = 0.3;

// Strings together the raw bytes of the values, so it suits plain values only; texts are added by
// the callers. The letter that comes first keeps glyphs, texts and patterns apart.
template <class... Values>
QByteArray keyOf(const Values &...values)
{
    QByteArray key;
    (key.append(reinterpret_cast<const char *>(&values), sizeof(values)), ...);
    return key;
}

Sprite blankSprite(const QRect &box)
{
    // The memory of a new QImage is not initialised, so it must be filled before anything is
    // painted.
    Sprite sprite{QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box};
    sprite.image.fill(Qt::transparent);
    return sprite;
}

QFont fontOf(const Lettering &lettering, double scale)
{
    QFont font(QStringLiteral("Roboto"));
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // QFont needs a pixel size above zero, so a tiny scale ends at 1.
    font.setPixelSize(std::max(1, qRound(lettering.size * scale)));
    font.setItalic(lettering.italic);
    font.setWeight(lettering.bold ? QFont::Medium : QFont::Normal);
    return font;
}

} // namespace

void Sprites::prepare(Palette palette, double pixelsPerUnit)
{
    // The keys hold neither palette nor scale, so a change of either makes all the kept images
    // wrong. The limit is looked at only here, so the store can grow past it until the next call.
    if (palette != m_palette || pixelsPerUnit != m_pixelsPerUnit || m_sprites.size() > kMostSprites)
        m_sprites.clear();
    m_palette = palette;
    m_pixelsPerUnit = pixelsPerUnit;
}

template <class Paint>
Sprite Sprites::remembered(const QByteArray &key, Paint paint)
{
    // Creates a blank entry for a new key, whose null image means not painted yet. The paint
    // functions do not touch m_sprites while this reference is held.
    Sprite &sprite = m_sprites[key];
    if (sprite.image.isNull())
        sprite = paint();
    return sprite;
}

Sprite Sprites::of(const Glyph &glyph, double angleDeg)
{
    // Whole degrees keep the number of images small; 359.6 becomes 360 and then 0.
    const int angle = qRound(angleDeg) % 360;
    QByteArray key = keyOf('g', quintptr(glyph.symbol.data()), glyph.striped, glyph.leaning, glyph.lift, angle);
    // Their number varies, so they come after the fields of fixed size.
    for (const Colour colour : glyph.colours)
        key += char(colour);
    return remembered(key, [&] { return paint(glyph, angle); });
}

Sprite Sprites::of(const Text &text)
{
    const Lettering &style = text.lettering;
    const QByteArray key = keyOf('t', style.colour, style.size, style.italic, style.bold, text.underlined) +
                           text.subscript.toUtf8() + ' ' + text.text.toUtf8();
    return remembered(key, [&] { return paint(text); });
}

QImage Sprites::tileOf(const Pattern &pattern)
{
    const QByteArray key = keyOf('p', quintptr(pattern.symbol.data()), pattern.spacing, pattern.staggered);
    return remembered(key, [&] { return paint(pattern); }).image;
}

Sprite Sprites::paint(const Glyph &glyph, int angleDeg) const
{
    // The position lies in the middle of a pixel, which keeps upright strokes sharp.
    const QTransform toPixels =
        QTransform::fromTranslate(0.5, 0.5).rotate(angleDeg).scale(m_pixelsPerUnit, m_pixelsPerUnit);
    Sprite sprite = blankSprite(toPixels.mapRect(boundsOf(glyph)).toAlignedRect());
    QPainter painter(&sprite.image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the box to the corner of the image. With a box that starts at (-9, -14), the position
    // lands at (9, 14).
    painter.translate(-sprite.box.topLeft());
    painter.setTransform(toPixels, true);
    paintGlyph(painter, glyph, m_palette);
    painter.end();
    return sprite;
}

Sprite Sprites::paint(const Text &text) const
{
    QFont font = fontOf(text.lettering, m_pixelsPerUnit);
    font.setUnderline(text.underlined);
    const QFont smallFont = fontOf(text.lettering, m_pixelsPerUnit * kSubscriptSize);
    const QFontMetrics metrics(font);
    const QStringList lines = text.text.split('\n');

    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int subscriptWidth = text.subscript.isEmpty() ? 0 : QFontMetrics(smallFont).horizontalAdvance(text.subscript);

    // Tighter than the font's line, so that soundings can stand close.
    const int ascent = qRound(font.pixelSize() * 0.9);
    const int drop = qRound(font.pixelSize() * kSubscriptDrop);
    const int lineHeight = ascent + drop;
    // The two extra pixels leave one free on each side, which is why the text starts at 1.
    const QSize size(width + subscriptWidth + 2, lineHeight * lines.size());
    Sprite sprite = blankSprite(QRect(QPoint(-size.width() / 2, -size.height() / 2), size));

    QPainter painter(&sprite.image);
    painter.setPen(colourOf(text.lettering.colour, m_palette));
    painter.setFont(font);
    for (int i = 0; i < lines.size(); ++i) {
        // Centres shorter lines on the widest: 20 pixels within 30 start 5 further in.
        const int indent = lines.size() == 1 ? 0 : (width - metrics.horizontalAdvance(lines[i])) / 2;
        painter.drawText(1 + indent, ascent + i * lineHeight, lines[i]);
    }
    if (subscriptWidth) {
        painter.setFont(smallFont);
        // Follows the widest line and hangs below the baseline of the first.
        painter.drawText(1 + width, ascent + drop, text.subscript);
    }
    painter.end();
    return sprite;
}

Sprite Sprites::paint(const Pattern &pattern) const
{
    // Whole pixels let the tiles join without a seam.
    const int step = std::max(2, qRound(pattern.spacing * m_pixelsPerUnit));
    // With a step of 10, a staggered tile is 20 wide and has motifs at (5, 5) and (15, 15); a
    // plain one has only the first.
    const int side = pattern.staggered ? 2 * step : step;
    const Sprite motif = paint(Glyph{pattern.symbol}, 0);
    Sprite tile = blankSprite(QRect(0, 0, side, side));

    QPainter painter(&tile.image);
    for (int row = 0; row * step < side; ++row) {
        const QPoint centre(row * step + step / 2, row * step + step / 2);
        painter.drawImage(centre + motif.box.topLeft(), motif.image);
    }
    painter.end();
    return tile;
}

} // namespace host::portrayal
