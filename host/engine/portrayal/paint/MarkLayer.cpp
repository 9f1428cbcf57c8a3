/*
 * Decides which symbols and texts find room, and paints them. add() works out where a mark falls
 * and how much room its line or area offers; paint() sorts the marks by role and rank and places
 * them one after the other. Every placed mark but a note claims cells in a coarse grid, a byte of
 * flags per cell, and later marks look there for a free spot. Earlier marks therefore win, and the
 * sort order is what sets priority. Sectors are painted at once, sprites are kept back until all
 * are placed.
 */
#include "host/engine/portrayal/paint/MarkLayer.h"

#include <QPainter>
#include <QtMath>

namespace host::portrayal {

namespace {

constexpr int kGridCellPx = 3;
/// In symbol units.
constexpr double kReach = 110;
constexpr double kLabelGap = 10;
constexpr double kSoundingGap = 5;
constexpr double kRepeatDistance = 260;
/// A line or area gets its symbol or name when it is this many times as large.
constexpr double kRoomForSymbol = 2.5;
constexpr double kRoomForText = 0.8;
constexpr double kRoomForFigures = 6;
constexpr int kLongestFigure = 5;

// Relies on the order of the values of Role: whatever comes up to Aid is drawn without looking for
// a free spot.
bool isEssential(const Mark &mark)
{
    return mark.role <= Role::Aid;
}

/// A point inside the part of an area that is in the picture.
std::optional<QPointF> pointInView(const Outline &area, const Projector &projector, double &room)
{
    const std::vector<QPolygonF> rings = projector.rings(area);
    GeoBox box;
    for (const QPolygonF &ring : rings)
        box.add(GeoBox::around(ring));
    room = std::min(box.east - box.west, box.north - box.south);
    return interiorPoint(rings, box);
}

/// A short text, such as the depth of a contour, that would mislead anywhere but on its spot.
bool isFigure(const Mark &mark)
{
    const auto *text = std::get_if<Text>(&mark.look);
    return text && text->text.size() <= kLongestFigure;
}

// Pixels that the line or area must measure for the mark to be drawn. For a box of 40 by 12, a
// figure needs 72 and a longer text 32; a symbol 20 wide needs 50.
double roomNeeded(const Mark &mark, const QRect &box)
{
    if (isFigure(mark))
        return box.height() * kRoomForFigures;
    return box.width() * (std::holds_alternative<Text>(mark.look) ? kRoomForText : kRoomForSymbol);
}

} // namespace

MarkLayer::MarkLayer(const Viewport &viewport, Sprites &sprites)
    : m_viewport(viewport),
      m_sprites(sprites),
      m_gridSize(viewport.size.toSize() / kGridCellPx + QSize(1, 1)),
      m_grid(size_t(m_gridSize.width()) * m_gridSize.height())
{}

// A mark that roams moves into the visible part of its area when its own anchor is off the screen,
// and must have `within` set. A mark that describes no line or area has endless room.
void MarkLayer::add(const Mark &mark, const Projector &projector, const std::function<bool(QPointF)> &isHidden)
{
    QPointF anchor = mark.anchor;
    QPointF position = projector.map(anchor);
    double room = mark.within ? projector.extentOf(mark.within->bounds) : std::numeric_limits<double>::infinity();
    if (mark.roams && !m_viewport.rect().contains(position) && projector.sees(mark.within->bounds)) {
        const std::optional<QPointF> inView = pointInView(*mark.within, projector, room);
        if (!inView)
            return;
        position = *inView;
        // isHidden() takes Mercator metres, so the new position has to be turned back into them.
        anchor = projector.unmap(position);
    }

    // Marks anchored a little outside are kept, as their symbol or text may reach into the
    // picture.
    const double reach = kReach * m_sprites.pixelsPerUnit();
    if (m_viewport.rect().adjusted(-reach, -reach, reach, reach).contains(position) && !isHidden(anchor))
        m_entries.push_back({&mark, QPoint(qFloor(position.x()), qFloor(position.y())), room});
}

void MarkLayer::paint(QImage &picture)
{
    // A stable sort, so marks equal in role and rank keep the order in which they were added.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        return std::tie(a.mark->role, a.mark->rank) < std::tie(b.mark->role, b.mark->rank);
    });

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Entry &entry : m_entries) {
        if (const auto *sector = std::get_if<Sector>(&entry.mark->look)) {
            paintSector(painter, *sector, entry.position + QPointF(0.5, 0.5));
            // Claimed as soon as it is painted, so only marks sorted after this sector keep off
            // its arc.
            claimArc(*sector, entry.position);
        } else {
            place(entry);
        }
    }
    // Essential sprites come last and lie on top of whatever they overlap.
    for (const auto *sprites : {&m_others, &m_essential}) {
        for (const Placed &sprite : *sprites)
            painter.drawImage(sprite.corner, sprite.image);
    }
}

// Turns a mark into a sprite, finds it a spot and claims that, or drops it. Essential marks skip
// the search.
void MarkLayer::place(const Entry &entry)
{
    const Mark &mark = *entry.mark;
    const auto *text = std::get_if<Text>(&mark.look);
    // Painting a text is the costly step, so a spot that is plainly taken or too small is turned down first.
    const bool taken = mark.role == Role::Sounding && !isFree(QRect(entry.position, QSize(1, 1)), NearSounding);
    if (taken || (text && entry.room < text->text.size()) || repeats(entry))
        return;

    const double angleDeg = mark.angleDeg + (mark.turns ? m_viewport.rotationDeg : 0);
    const Sprite sprite = text ? m_sprites.of(*text) : m_sprites.of(std::get<Glyph>(mark.look), angleDeg);
    const QRect box = sprite.box.translated(entry.position);
    if (isEssential(mark)) {
        m_essential.push_back({sprite.image, box.topLeft()});
        // Shrunk by a pixel so that neighbours may touch. An essential text claims as a sounding
        // does, so that even a sounding allowed to cover symbols keeps off it.
        if (mark.role != Role::Note)
            claim(box.adjusted(1, 1, -1, -1), text ? BySounding : BySymbol);
        return;
    }
    if (entry.room < roomNeeded(mark, box))
        return;

    const std::vector<QRect> spots = candidates(entry, box);
    const auto firstFree = [&](int claims) {
        return std::find_if(spots.begin(), spots.end(), [&](const QRect &spot) { return isFree(spot, claims); });
    };
    // Soundings also keep a distance from each other. Labels and symbols may stand in that margin,
    // as they do not test for it.
    const int crowding = mark.role == Role::Sounding ? NearSounding : 0;
    auto spot = firstFree(ByAny | crowding | ByArc);
    if (spot == spots.end())
        spot = firstFree(ByAny | crowding); // Better across the arc of a light than not at all.
    // A sounding that is a danger to the vessel stays even where a symbol covers part of it.
    if (spot == spots.end() && mark.role == Role::Sounding && text->lettering.colour == Colour::SNDG2 &&
        isFree(QRect(entry.position, QSize(1, 1)), BySymbol))
        spot = firstFree(BySounding | NearSounding);
    if (spot == spots.end())
        return;

    m_others.push_back({sprite.image, spot->topLeft()});
    if (mark.role == Role::Sounding) {
        claim(*spot, BySounding);
        claim(spot->marginsAdded(QMargins() + qRound(kSoundingGap * m_sprites.pixelsPerUnit())), NearSounding);
    } else {
        claim(*spot, text ? ByLabel : BySymbol);
        // Stored with the position of the mark and not the spot of its label, which is also what
        // repeats() compares.
        if (text)
            m_written.insert(text->text, entry.position);
    }
}

// The places to try, best first, since place() takes the first that is free. For a label beside
// its mark with a box of 40 by 12 and a gap of 10, x is 30 and the first offset (32, -6), then the
// same to the left.
std::vector<QRect> MarkLayer::candidates(const Entry &entry, const QRect &box) const
{
    const Mark &mark = *entry.mark;
    const int gap = qRound(kLabelGap * m_sprites.pixelsPerUnit());
    std::vector<QPoint> offsets;
    if (mark.beside) {
        const int x = box.width() / 2 + gap;
        const int y = box.height();
        offsets = {{x + 2, -y / 2},      {-x - 2, -y / 2},     {x + 2, -3 * y / 2},  {-x - 2, y / 2},
                   {-x - 2, -3 * y / 2}, {x + gap, y / 2},     {x + gap, -y / 2},    {-x - gap, -y / 2},
                   {-x + gap, y},        {0, y / 2 + 2 * gap}, {0, -y / 2 - 3 * gap}};
        // Only a ring around the light ties a label that far out to it.
        if (m_ringed.contains(entry.position))
            offsets.insert(offsets.end(), {{x + 4 * gap, -y / 2}, {-x - 4 * gap, -y / 2}});
    } else if (mark.role == Role::AreaSymbol || mark.role == Role::Name || (mark.within && !isFigure(mark))) {
        const int y = box.height() / 2 + gap;
        offsets = {{0, 0},        {0, -gap},    {0, gap},      {0, -y},     {0, y},
                   {-2 * gap, 0}, {2 * gap, 0}, {0, -y - gap}, {0, y + gap}};
    } else {
        // What is left has its own spot or none.
        offsets = {{0, 0}};
    }

    std::vector<QRect> spots;
    for (const QPoint &offset : offsets)
        spots.push_back(box.translated(offset));
    return spots;
}

/// A bay or a bridge may be charted in many pieces, each with the same text. Neighbouring lights may well be alike.
bool MarkLayer::repeats(const Entry &entry)
{
    const auto *text = std::get_if<Text>(&entry.mark->look);
    if (!text || entry.mark->role <= Role::Sounding)
        return false;
    const double distance =
        (entry.mark->role == Role::AidLabel ? kLabelGap : kRepeatDistance) * m_sprites.pixelsPerUnit();
    const auto [first, last] = m_written.equal_range(text->text);
    return std::any_of(first, last,
                       [&](QPoint other) { return (other - entry.position).manhattanLength() < distance; });
}

// The grid cells that a box touches, cut to the grid: pixels 10 to 20 give cells 3 to 6. A box
// well outside gives an empty rectangle, so isFree() finds it free and claim() does nothing.
QRect MarkLayer::gridCells(const QRect &box) const
{
    const auto cellOf = [](QPoint pixel) { return QPoint(pixel.x() / kGridCellPx, pixel.y() / kGridCellPx); };
    return QRect(cellOf(box.topLeft()), cellOf(box.bottomRight())) & QRect(QPoint(), m_gridSize);
}

// `claims` is a sum of Claim flags; a cell blocks the box if it carries at least one of them.
bool MarkLayer::isFree(const QRect &box, int claims) const
{
    const QRect cells = gridCells(box);
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        for (int x = cells.left(); x <= cells.right(); ++x) {
            if (m_grid[size_t(y) * m_gridSize.width() + x] & claims)
                return false;
        }
    }
    return true;
}

void MarkLayer::claim(const QRect &box, Claim claim)
{
    const QRect cells = gridCells(box);
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        for (int x = cells.left(); x <= cells.right(); ++x)
            m_grid[size_t(y) * m_gridSize.width() + x] |= claim;
    }
}

// Claims single cells every 4 degrees along the arc, 23 of them for a sweep of 90. They have a
// flag of their own, so that place() can disregard arcs on its second try.
void MarkLayer::claimArc(const Sector &sector, QPoint centre)
{
    constexpr int kStepDeg = 4;
    m_ringed << centre;
    for (int angle = 0; angle <= sector.sweepDeg; angle += kStepDeg) {
        const QPointF offset = m_viewport.direction(sector.fromDeg + angle) * sector.radius * m_sprites.pixelsPerUnit();
        claim(QRect(centre + offset.toPoint(), QSize(1, 1)), ByArc);
    }
}

void MarkLayer::paintSector(QPainter &painter, const Sector &sector, QPointF centre) const
{
    constexpr double kArcWidth = 2.4;
    constexpr double kArcOutlineWidth = 4;
    constexpr int kArcStepsPerDegree = 16;
    const double unit = m_sprites.pixelsPerUnit();
    const QPen thin(colourOf(Colour::CHGRD, m_sprites.palette()), 1, Qt::DashLine);
    if (sector.legLength > 0) {
        painter.setPen(thin);
        for (const double bearing : {sector.fromDeg, sector.fromDeg + sector.sweepDeg})
            painter.drawLine(centre, centre + m_viewport.direction(bearing) * sector.legLength * unit);
    }

    const auto arc = [&](const QPen &pen) {
        const QPointF corner(sector.radius * unit, sector.radius * unit);
        painter.setPen(pen);
        // QPainter counts sixteenths of a degree anticlockwise from the right, while bearings run
        // clockwise from the top. A sector from 30 sweeping 60, on an unturned chart, starts at
        // 960 and spans -960.
        painter.drawArc(QRectF(centre - corner, centre + corner),
                        qRound(std::fmod(90 - sector.fromDeg - m_viewport.rotationDeg, 360) * kArcStepsPerDegree),
                        qRound(-sector.sweepDeg * kArcStepsPerDegree));
    };
    if (sector.faint)
        return arc(thin);
    // The wider stroke goes first and leaves an edge of 0.8 units showing on both sides of the
    // coloured one.
    arc(QPen(colourOf(Colour::OUTLW, m_sprites.palette()), kArcOutlineWidth * unit, Qt::SolidLine, Qt::FlatCap));
    arc(QPen(colourOf(sector.colour, m_sprites.palette()), kArcWidth * unit, Qt::SolidLine, Qt::FlatCap));
}

} // namespace host::portrayal
