/*
 * Collects the figures and marks of one cell while rules draw its features one after another.
 * begin() selects a feature and clears what was worked out for the last one; the drawing calls
 * then add to the result, or do nothing if the feature's group is hidden. Outline and anchor are
 * computed at first use and shared by the steps of that feature. finish() sorts the figures and
 * gives the drawing away, so it comes last.
 */
#include "host/engine/portrayal/rules/Sketch.h"

#include "host/engine/geo/Viewport.h"
#include "host/engine/portrayal/rules/Depths.h"

#include <QLineF>

namespace host::portrayal {

namespace {

/// A cell that is shown this many times smaller than it was compiled for has no room for minor labels.
constexpr double kMinorLabelReduction = 2.5;

std::vector<QPolygonF> coverageRings(const CellInfo &info)
{
    std::vector<QPolygonF> all;
    for (const Rings &rings : info.coverage)
        all.insert(all.end(), rings.begin(), rings.end());
    return all;
}

// Sums the area under each edge, with y pointing up: the square (0,0), (0,1), (1,1), (1,0), (0,0)
// gives 2. No closing edge is added, so the ring must repeat its first point.
bool isClockwise(const QPolygonF &ring)
{
    double twiceArea = 0;
    for (int i = 1; i < ring.size(); ++i)
        twiceArea += (ring[i].x() - ring[i - 1].x()) * (ring[i].y() + ring[i - 1].y());
    return twiceArea > 0;
}

/// The outer ring clockwise and the holes the other way round.
Rings withAreaOnRight(Rings rings)
{
    // Relies on the outer ring being the first one.
    for (size_t i = 0; i < rings.size(); ++i) {
        if (isClockwise(rings[i]) != (i == 0))
            std::reverse(rings[i].begin(), rings[i].end());
    }
    return rings;
}

QPointF halfwayAlong(const QPolygonF &line)
{
    double length = 0;
    for (int i = 1; i < line.size(); ++i)
        length += QLineF(line[i - 1], line[i]).length();

    double remaining = length / 2;
    for (int i = 1; i < line.size(); ++i) {
        const QLineF segment(line[i - 1], line[i]);
        // The strict comparison skips segments without length, so there is no division by zero. A
        // line whose points all coincide ends at the fallback below.
        if (segment.length() > remaining)
            return segment.pointAt(remaining / segment.length());
        remaining -= segment.length();
    }
    return line.front();
}

QString wrapped(const QString &text)
{
    constexpr int kLineLength = 22;
    constexpr int kLongestText = 3 * kLineLength;
    QString result = text.simplified();
    if (result.size() > kLongestText)
        result = result.left(kLongestText - 1) + QChar(0x2026);

    // Rounds up: 30 characters make 2 lines, with the break sought near character 15.
    const int lines = (result.size() + kLineLength - 1) / kLineLength;
    for (int line = 1; line < lines; ++line) {
        const int ideal = result.size() * line / lines;
        const int before = result.lastIndexOf(' ', ideal);
        const int after = result.indexOf(' ', ideal);
        // Takes the nearer space, or the one after on a tie. If there is none, the result is -1
        // and the line stays unbroken. Replacing a space keeps the length, so later positions
        // still hold.
        const int space = after < 0 || (before >= 0 && ideal - before < after - ideal) ? before : after;
        if (space > 0)
            result[space] = '\n';
    }
    return result;
}

} // namespace

Sketch::Sketch(const CellPtr &cell, const ChartStyle &style)
    : m_style(style),
      m_drawing{cell, Outline::ofLines(coverageRings(cell->info())), {}, {}},
      m_cellEdges(coverageRings(cell->info())),
      m_unsafeEdges(unsafeRings(*cell, style))
{
    m_drawing.figures.reserve(cell->features().size());
    m_drawing.marks.reserve(cell->features().size());
}

bool Sketch::shows(Group group) const
{
    // The style is asked once for each group and the answer kept, so the hidden groups must not
    // change during a sketch.
    const auto [entry, isNew] = m_groupsShown.try_emplace(group);
    if (isNew)
        entry->second = !m_style.hiddenGroups.contains(idOf(group));
    return entry->second;
}

void Sketch::begin(const Feature &feature, Group group, Stratum stratum)
{
    // Keeps only a pointer, so the feature must live until the next one begins.
    m_feature = &feature;
    m_stratum = stratum;
    m_outline.reset();
    m_anchor.reset();
    // The ground never drops out: that would leave holes in the chart.
    const bool isGround = stratum == Stratum::Ground && feature.primitive == Primitive::Area;
    m_scaleMinimum = m_style.useScaleMinimum && !isGround ? feature.integer(AttributeCode::SCAMIN) : 0;
    setGroup(group);
}

void Sketch::fill(const Fill &fill)
{
    if (m_shown && m_feature->primitive == Primitive::Area)
        add(outline(), fill, m_stratum);
}

void Sketch::fill(const Pattern &pattern)
{
    if (m_shown && m_feature->primitive == Primitive::Area)
        add(outline(), pattern, m_stratum);
}

void Sketch::stroke(const Line &line)
{
    if (!m_shown || m_feature->primitive == Primitive::Point)
        return;

    // Where an area was cut off at the edge of the cell, its border is no real line and is left
    // out. If nothing else remains, the other overload gets an empty list and adds nothing.
    if (m_feature->primitive == Primitive::Area && m_cellEdges.containsAnyOf(m_feature->parts))
        return stroke(m_cellEdges.stretches(withAreaOnRight(m_feature->parts), false), line, m_stratum);
    add(outline(), line, m_stratum);
}

void Sketch::stroke(const std::vector<QPolygonF> &lonLat, const Line &line, Stratum stratum)
{
    if (m_shown && !lonLat.empty())
        add(Outline::ofLines(lonLat), line, stratum);
}

void Sketch::mark(Mark mark)
{
    if (!m_shown)
        return;
    // Overwrites whatever anchor and scale minimum the caller set.
    mark.anchor = anchor();
    mark.scaleMinimum = m_scaleMinimum;
    // A minor label without a minimum of its own gets one from the cell: a compilation scale of
    // 50000 gives 125000.
    if (mark.role == Role::MinorLabel && mark.scaleMinimum <= 0)
        mark.scaleMinimum = cell().info().compilationScale * kMinorLabelReduction;
    // Depends on the order of the Role values: those up to Sounding stay fixed at the anchor.
    if (m_feature->primitive != Primitive::Point && mark.role > Role::Sounding && !mark.beside) {
        mark.within = outline();
        mark.roams = m_feature->primitive == Primitive::Area && mark.role != Role::MinorLabel;
    }
    m_drawing.marks.push_back(std::move(mark));
}

void Sketch::label(Group textGroup, const QString &text, const Lettering &lettering, Role role, bool beside)
{
    if (text.isEmpty() || !m_shown || !shows(textGroup))
        return;
    // The larger the feature, the sooner its name claims room.
    const GeoBox &box = m_feature->bounds;
    // A box 2 wide and 1 high ranks at -3, ahead of a smaller one at -1.
    const double extent = box.east - box.west + box.north - box.south;
    mark({.look = Text{wrapped(text), lettering}, .role = role, .beside = beside, .rank = -extent});
}

CellDrawing Sketch::finish()
{
    // Within a stratum, fills come before patterns and patterns before lines. The stable sort
    // leaves equal figures in the order in which they were drawn.
    const auto order = [](const Figure &figure) { return std::pair(figure.stratum, figure.paint.index()); };
    std::stable_sort(m_drawing.figures.begin(), m_drawing.figures.end(),
                     [&order](const Figure &a, const Figure &b) { return order(a) < order(b); });
    return std::move(m_drawing);
}

void Sketch::add(OutlinePtr outline, std::variant<Fill, Pattern, Line> paint, Stratum stratum)
{
    m_drawing.figures.push_back({std::move(outline), paint, stratum, m_scaleMinimum});
}

const OutlinePtr &Sketch::outline()
{
    if (!m_outline) {
        const bool isArea = m_feature->primitive == Primitive::Area;
        // Areas are turned so that their inside lies on the right; lines keep their own direction,
        // which their ornaments may follow.
        m_outline = Outline::ofLines(isArea ? withAreaOnRight(m_feature->parts) : m_feature->parts);
    }
    return m_outline;
}

QPointF Sketch::anchor()
{
    if (m_anchor)
        return *m_anchor;
    // The outline is already projected, unlike the feature's position, which is projected here.
    // That position serves points, and areas for which no interior point was found.
    if (m_feature->primitive == Primitive::Line)
        m_anchor = halfwayAlong(outline()->parts.front());
    else if (m_feature->primitive == Primitive::Area)
        m_anchor = interiorPoint(outline()->parts, outline()->bounds);
    if (!m_anchor)
        m_anchor = mercator::project(m_feature->position());
    return *m_anchor;
}

} // namespace host::portrayal
