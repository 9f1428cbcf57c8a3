#pragma once

#include <QPolygonF>

#include <vector>

namespace host::portrayal {

/// Line segments regardless of their direction. Neighbouring areas of a cell share their edges to the last bit, so a
/// common border is found by looking its segments up.
class SegmentSet
{
public:
    SegmentSet() = default;
    explicit SegmentSet(const std::vector<QPolygonF> &lines);

    bool contains(QPointF a, QPointF b) const;
    bool containsAnyOf(const std::vector<QPolygonF> &lines) const;
    /// The stretches of the lines whose segments are in the set, or are not.
    std::vector<QPolygonF> stretches(const std::vector<QPolygonF> &lines, bool inSet) const;

private:
    bool containsKey(quint64 key) const;
    size_t slotOf(quint64 key) const;

    std::vector<quint64> m_slots = {0}; ///< open addressing; 0 is free
};

} // namespace host::portrayal
