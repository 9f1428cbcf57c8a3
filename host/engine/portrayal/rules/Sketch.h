#pragma once

#include "host/engine/portrayal/PortrayalSettings.h"
#include "host/engine/portrayal/rules/Drawing.h"
#include "host/engine/portrayal/rules/Groups.h"
#include "host/engine/portrayal/rules/SegmentSet.h"

#include <unordered_map>

namespace host::portrayal {

/// The drawing of a cell while it is being made, one feature after another. What is added for a hidden group is
/// dropped. For one thread.
class Sketch
{
public:
    Sketch(const CellPtr &cell, const ChartStyle &style);

    const Cell &cell() const { return *m_drawing.cell; }
    const ChartStyle &style() const { return m_style; }
    const Feature &feature() const { return *m_feature; }
    /// The edges of land and of the water that is shallower than the safety contour.
    const SegmentSet &unsafeEdges() const { return m_unsafeEdges; }
    bool shows(Group group) const;

    /// Turns to a feature. What follows is its, in a group and stratum that may be changed on the way.
    void begin(const Feature &feature, Group group, Stratum stratum);
    void setGroup(Group group) { m_shown = shows(group); }
    bool isShown() const { return m_shown; }
    /// For what must show at every scale.
    void ignoreScaleMinimum() { m_scaleMinimum = 0; }

    /// These two do nothing for a feature that is no area.
    void fill(const Fill &fill);
    void fill(const Pattern &pattern);
    /// The feature's line, or its border except where the cell cuts it off.
    void stroke(const Line &line);
    void stroke(const std::vector<QPolygonF> &lonLat, const Line &line, Stratum stratum);

    /// At the point, halfway along the line or inside the area.
    void mark(Mark mark);
    void mark(Symbol symbol, Role role) { mark({.look = Glyph{symbol}, .role = role}); }
    /// Long texts are wrapped. An empty one adds nothing.
    void label(Group textGroup, const QString &text, const Lettering &lettering, Role role, bool beside);

    CellDrawing finish();

private:
    void add(OutlinePtr outline, std::variant<Fill, Pattern, Line> paint, Stratum stratum);
    const OutlinePtr &outline();
    QPointF anchor();

    const ChartStyle &m_style;
    CellDrawing m_drawing;
    SegmentSet m_cellEdges;
    SegmentSet m_unsafeEdges;
    mutable std::unordered_map<Group, bool> m_groupsShown;

    const Feature *m_feature = nullptr;
    bool m_shown = false;
    Stratum m_stratum = Stratum::Ground;
    double m_scaleMinimum = 0;
    OutlinePtr m_outline;
    std::optional<QPointF> m_anchor;
};

} // namespace host::portrayal
