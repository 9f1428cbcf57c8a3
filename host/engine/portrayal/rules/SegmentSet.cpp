/*
 * Answers whether a segment occurs among a set of lines, by hashing the exact bits of its two
 * ends. The constructor sizes the table and enters the segments; the queries walk their lines in
 * the same way and probe for the same keys. Only keys are stored, not points.
 */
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
    // Scrambling x before y is added keeps the two apart, so that (1, 2) and (2, 1) get different
    // sums.
    return scrambled(scrambled(std::bit_cast<quint64>(point.x())) + std::bit_cast<quint64>(point.y()));
}

/// The same either way round, from the keys of its ends.
quint64 segmentKeyOf(quint64 a, quint64 b)
{
    // A sum does not depend on the order of the ends. The top bit keeps a key from being 0, which
    // marks a free slot.
    return (a + b) | quint64(1) << 63;
}

/// Calls `visit` with the key of each segment of the line in turn, working out each point's key once; stops where
/// `visit` returns false, and tells whether it did.
template <typename Visit>
bool forEachSegment(const QPolygonF &line, const Visit &visit)
{
    if (line.size() < 2)
        return true;
    quint64 previous = keyOf(line.front());
    for (int i = 1; i < line.size(); ++i) {
        const quint64 point = keyOf(line[i]);
        if (!visit(i, segmentKeyOf(previous, point)))
            return false;
        previous = point;
    }
    return true;
}

} // namespace

SegmentSet::SegmentSet(const std::vector<QPolygonF> &lines)
{
    size_t count = 0;
    for (const QPolygonF &line : lines)
        count += line.size();
    // At least half of the slots stay free, which ends every probe: 5 points give 11, rounded up
    // to 16. No points give one free slot.
    m_slots.resize(std::bit_ceil(2 * count + 1));

    for (const QPolygonF &line : lines) {
        forEachSegment(line, [this](int, quint64 key) {
            m_slots[slotOf(key)] = key;
            return true;
        });
    }
}

bool SegmentSet::contains(QPointF a, QPointF b) const
{
    return containsKey(segmentKeyOf(keyOf(a), keyOf(b)));
}

bool SegmentSet::containsKey(quint64 key) const
{
    return m_slots[slotOf(key)] != 0;
}

bool SegmentSet::containsAnyOf(const std::vector<QPolygonF> &lines) const
{
    return std::ranges::any_of(lines, [this](const QPolygonF &line) {
        // The visitor stops at the first hit, so a walk that was cut short means that a segment
        // was found.
        return !forEachSegment(line, [this](int, quint64 key) { return !containsKey(key); });
    });
}

std::vector<QPolygonF> SegmentSet::stretches(const std::vector<QPolygonF> &lines, bool inSet) const
{
    std::vector<QPolygonF> found;
    std::vector<bool> isMember;
    for (const QPolygonF &line : lines) {
        isMember.assign(line.size(), false);
        forEachSegment(line, [&](int i, quint64 key) {
            // Entry i stands for the segment from point i - 1 to point i; entry 0 is not used.
            isMember[i] = containsKey(key);
            return true;
        });
        int start = 0;
        // Runs one past the end to close the last stretch. With 5 points, only segment 3 in the
        // set and inSet false, it yields points 0 to 2 and 3 to 4.
        for (int i = 1; i <= line.size(); ++i) {
            if (i < line.size() && isMember[i] == inSet)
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
    // Works as a remainder only because the number of slots is a power of two.
    const size_t mask = m_slots.size() - 1;
    size_t slot = key & mask;
    while (m_slots[slot] != 0 && m_slots[slot] != key)
        slot = (slot + 1) & mask;
    return slot;
}

} // namespace host::portrayal
