/*
 * Turns areas and lines into pixels in two parallel stages. add() settles colours and pattern
 * tiles on the calling thread and queues a stroke for whatever the projector sees. paint() then
 * has project() turn each outline into screen runs, ornaments and bounds, and waits for that to
 * finish. After this, each strip of the picture walks the whole list in the order of adding and
 * paints the strokes whose bounds reach it. From then on the strokes are just read, so the strips
 * can share them.
 */
#include "host/engine/portrayal/paint/FigureLayer.h"

#include <QPainter>
#include <QThread>
#include <QtConcurrentMap>

#include <cmath>

namespace host::portrayal {

namespace {

/// QPainter strokes a line of one pixel ten times faster than any wider one.
constexpr double kWidestHairlinePx = 1.4;
// Both tolerances are in pixels and go to Projector::runs(): points closer together than this are
// thinned out.
constexpr double kHairlineTolerancePx = 1;
constexpr double kWideTolerancePx = 2;
// Dash and gap are in symbol units. The pen and the ornaments both build on them, which keeps each
// ornament on the middle of a dash.
constexpr double kDashLength = 7;
constexpr double kGapLength = 4;
constexpr double kDashPeriod = kDashLength + kGapLength;
constexpr double kOrnamentReach = 8;
constexpr int kMostStrips = 8;

/// An ornament as a line through (along, to the right) in symbol units, and the dashes from one to the next.
struct Motif {
    QPolygonF points;
    // Multiplied by the dash period of 11 units: 1 puts an ornament on every dash, 12 leaves 132
    // units between two.
    int dashesApart;
};

Motif motifOf(Ornament ornament)
{
    switch (ornament) {
    case Ornament::Tees: return {QVector<QPointF>{{0, 0}, {0, 5}}, 1};
    case Ornament::Chevrons: return {QVector<QPointF>{{-3.5, 0}, {0, 5}, {3.5, 0}}, 4};
    case Ornament::Rings: return {QVector<QPointF>{{3, 0}, {4, -2}, {7, -2}, {8, 0}, {7, 2}, {4, 2}, {3, 0}}, 3};
    case Ornament::Arrows: return {QVector<QPointF>{{-4, -4}, {3, 0}, {-4, 4}}, 12};
    case Ornament::Zigzags: return {QVector<QPointF>{{2, 0}, {4, -4}, {7, 4}, {9, 0}}, 4};
    case Ornament::None: break;
    }
    return {{}, 1};
}

// Walks a run and sets a copy of the motif at each interval, measured along the whole line and not
// from where the run enters the window.
void addOrnaments(const Run &run, const Motif &motif, double unit, std::vector<QLineF> &lines)
{
    const double interval = motif.dashesApart * kDashPeriod * unit;
    // Distance from the start of the run to the first ornament, at least 0 and below the interval.
    // With unit 1, an interval of 11 and a run that starts at 20, this is (3.5 - 9 + 11) mod 11 =
    // 5.5, so the ornament stands at 25.5, the middle of the third dash.
    double next = std::fmod(kDashLength / 2 * unit - std::fmod(run.offset, interval) + interval, interval);
    for (int i = 1; i < run.points.size(); ++i) {
        const QLineF segment(run.points[i - 1], run.points[i]);
        const double length = segment.length();
        // A segment of no length never enters this loop, as `next` is not negative; the division
        // by length relies on that.
        for (; next < length; next += interval) {
            const QPointF along = (segment.p2() - segment.p1()) / length * unit;
            const QPointF at = segment.pointAt(next / length);
            // Maps the motif's first coordinate along the segment and its second to the right of
            // it, with y pointing down on the screen.
            const QTransform place(along.x(), along.y(), -along.y(), along.x(), at.x(), at.y());
            for (int k = 1; k < motif.points.size(); ++k)
                lines.push_back(place.map(QLineF(motif.points[k - 1], motif.points[k])));
        }
        // What is left carries over the corner, so the spacing does not start afresh at each
        // point.
        next -= length;
    }
}

/// One polygon for the odd-even rule: each ring is reached from the first point and left the same way.
QPolygonF joined(const std::vector<QPolygonF> &rings)
{
    if (rings.size() == 1)
        return rings.front();
    QPolygonF polygon;
    // The links between rings are walked once each way and enclose nothing, while a ring inside
    // another is crossed twice and so stays open as a hole. No rings give an empty polygon.
    for (const QPolygonF &ring : rings)
        polygon << ring << ring.front() << rings.front().front();
    return polygon;
}

QPen penOf(const Line &line, Palette palette, double unit)
{
    // Widths up to the hairline limit become exactly one pixel, the fast case. A width of 1 at 1.3
    // pixels per unit is drawn as 1, at 2 pixels per unit as 2.
    const double width = line.width * unit > kWidestHairlinePx ? line.width * unit : 1;
    QPen pen(colourOf(line.colour, palette), width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    // QPen counts dashes in pen widths, hence the division: with unit 2 and a pen of 2 pixels, 7
    // widths make the 14 pixels wanted.
    if (line.dash == Dash::Dashed)
        pen.setDashPattern({kDashLength * unit / width, kGapLength * unit / width});
    else if (line.dash == Dash::Dotted)
        pen.setDashPattern({1, 1.5});
    return pen;
}

} // namespace

FigureLayer::FigureLayer(Sprites &sprites) : m_sprites(sprites) {}

void FigureLayer::add(const Figure &figure, const Projector &projector, QPointF patternOrigin)
{
    // Tested before anything is queued, so an outline out of sight costs neither a stroke nor a
    // tile.
    if (!projector.sees(figure.outline->bounds))
        return;

    Stroke &stroke = m_strokes.emplace_back();
    stroke.outline = figure.outline;
    stroke.projector = &projector;
    if (const auto *line = std::get_if<Line>(&figure.paint)) {
        stroke.line = *line;
    } else if (const auto *fill = std::get_if<Fill>(&figure.paint)) {
        stroke.colour = colourOf(fill->colour, m_sprites.palette());
        stroke.colour.setAlphaF(fill->opacity);
    } else {
        stroke.tile = m_sprites.tileOf(std::get<Pattern>(figure.paint));
        const int side = stroke.tile.width();
        // The pattern repeats every `side` pixels, so the remainder gives the same picture as the
        // full origin. The tile's width serves for both axes, which takes a square tile.
        stroke.tileOrigin = QPointF(std::fmod(patternOrigin.x(), side), std::fmod(patternOrigin.y(), side)).toPoint();
    }
}

void FigureLayer::paint(QImage &picture, const std::atomic_bool *cancel)
{
    QtConcurrent::blockingMap(m_strokes, [this](Stroke &stroke) { project(stroke); });

    const int stripCount = std::clamp(QThread::idealThreadCount(), 1, kMostStrips);
    // Rounded up so that the strips cover the picture: 1000 rows in 8 strips give 126 each, and
    // 118 for the last.
    const int stripHeight = picture.height() / stripCount + 1;
    std::vector<int> tops;
    for (int top = 0; top < picture.height(); top += stripHeight)
        tops.push_back(top);

    // Fetched once before the workers start, because bits() detaches an image that shares its
    // data. The strips then write straight into the picture's memory, each to its own rows.
    uchar *const pixels = picture.bits();
    QtConcurrent::blockingMap(tops, [&](int top) {
        const int height = std::min(stripHeight, picture.height() - top);
        QImage strip(pixels + qsizetype(top) * picture.bytesPerLine(), picture.width(), height, picture.bytesPerLine(),
                     picture.format());
        strip.fill(colourOf(Colour::NODTA, m_sprites.palette()));
        QPainter painter(&strip);
        // Strokes keep the coordinates of the whole picture; the shift brings the rows of this
        // strip to its top.
        painter.translate(0, -top);
        const GeoBox area{0, double(top), double(picture.width()), double(top + height)};
        // The bounds of a stroke hold its points but neither its width nor its ornaments, which
        // may jut into this strip from a line in the next one.
        const GeoBox reach = area.grown(kOrnamentReach * m_sprites.pixelsPerUnit());
        for (const Stroke &stroke : m_strokes) {
            // Each strip stops by itself between two strokes, so a cancelled picture is left
            // partly painted. A null pointer means that it cannot be cancelled.
            if (cancel && *cancel)
                return;
            if (stroke.bounds.intersects(reach))
                stroke.line ? paintLine(painter, stroke) : paintArea(painter, stroke);
        }
    });
}

// Writes to nothing but the given stroke, which lets paint() run it on many at once.
void FigureLayer::project(Stroke &stroke) const
{
    if (!stroke.line) {
        stroke.runs = {{joined(stroke.projector->rings(*stroke.outline))}};
    } else {
        const double unit = m_sprites.pixelsPerUnit();
        // The same test as in penOf(): lines drawn wider than a pixel are the slow ones and get
        // the coarser thinning.
        const bool wide = stroke.line->width * unit > kWidestHairlinePx;
        stroke.runs = stroke.projector->runs(*stroke.outline, wide ? kWideTolerancePx : kHairlineTolerancePx);
        if (stroke.line->ornament != Ornament::None) {
            const Motif motif = motifOf(stroke.line->ornament);
            for (const Run &run : stroke.runs)
                addOrnaments(run, motif, unit, stroke.ornaments);
        }
    }
    for (const Run &run : stroke.runs)
        stroke.bounds.add(GeoBox::around(run.points));
}

/// Without antialiasing: that is several times faster, and leaves no seam between neighbours.
void FigureLayer::paintArea(QPainter &painter, const Stroke &stroke) const
{
    // One painter serves all strokes of a strip, so paintArea() and paintLine() each set the hint
    // and the pen they need.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(stroke.tile.isNull() ? QBrush(stroke.colour) : QBrush(stroke.tile));
    painter.setBrushOrigin(stroke.tileOrigin);
    // project() gives an area exactly one run, even when nothing of it is left in the window.
    painter.drawPolygon(stroke.runs.front().points);
}

void FigureLayer::paintLine(QPainter &painter, const Stroke &stroke) const
{
    QPen pen = penOf(*stroke.line, m_sprites.palette(), m_sprites.pixelsPerUnit());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    for (const Run &run : stroke.runs) {
        if (stroke.line->dash != Dash::Solid) {
            const QVector<qreal> dashes = pen.dashPattern();
            // A run may begin in the middle of a line, where it enters the window. Starting the
            // dashes at its offset keeps them in place on the line and under the ornaments: 25
            // pixels in, with dashes of 7 and gaps of 4, it starts 3 pixels into a dash.
            pen.setDashOffset(std::fmod(run.offset / pen.widthF(), dashes[0] + dashes[1]));
            painter.setPen(pen);
        }
        painter.drawPolyline(run.points);
    }
    if (!stroke.ornaments.empty()) {
        // Ornaments get a solid pen of one pixel, whatever the width and dashes of their line.
        painter.setPen(QPen(pen.color(), 1));
        painter.drawLines(stroke.ornaments.data(), int(stroke.ornaments.size()));
    }
}

} // namespace host::portrayal
