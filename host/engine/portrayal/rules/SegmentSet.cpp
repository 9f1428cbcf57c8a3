#include "host/engine/portrayal/rules/SegmentSet.h"

#include <algorithm>
#include <bit>

namespace host::portrayal {

namespace {

quint64 scrambled(quint64 bits)
{
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

quint64 keyOf(QPointF point)
{
    return scrambled(scrambled(std::bit_cast<quint64>(point.x())) + std::bit_cast<quint64>(point.y()));
}

quint64 keyOf(QPointF a, QPointF b)
{
    return (keyOf(a) + keyOf(b)) | quint64(1) << 63;
}

} // namespace

SegmentSet::SegmentSet(const std::vector<QPolygonF> &lines)
{
    size_t count = 0;
    for (const QPolygonF &line : lines)
        count += line.size();
    m_slots.resize(std::bit_ceil(2 * count + 1));

    for (const QPolygonF &line : lines) {
        for (int i = 1; i < line.size(); ++i) {
            const quint64 key = keyOf(line[i - 1], line[i]);
            m_slots[slotOf(key)] = key;
        }
    }
}

bool SegmentSet::contains(QPointF a, QPointF b) const
{
    return m_slots[slotOf(keyOf(a, b))] != 0;
}

bool SegmentSet::containsAnyOf(const std::vector<QPolygonF> &lines) const
{
    const auto isMember = [this](QPointF a, QPointF b) { return contains(a, b); };
    return std::any_of(lines.begin(), lines.end(), [&isMember](const QPolygonF &line) {
        return std::adjacent_find(line.begin(), line.end(), isMember) != line.end();
    });
}

std::vector<QPolygonF> SegmentSet::stretches(const std::vector<QPolygonF> &lines, bool inSet) const
{
    std::vector<QPolygonF> found;
    for (const QPolygonF &line : lines) {
        int start = 0;
        for (int i = 1; i <= line.size(); ++i) {
            if (i < line.size() && contains(line[i - 1], line[i]) == inSet)
                continue;
            if (i - start > 1)
                found.emplace_back(line.mid(start, i - start));
            start = i;
        }
    }
    return found;
}

size_t SegmentSet::slotOf(quint64 key) const
{
    const size_t mask = m_slots.size() - 1;
    size_t slot = key & mask;
    while (m_slots[slot] != 0 && m_slots[slot] != key)
        slot = (slot + 1) & mask;
    return slot;
}

} // namespace host::portrayal
