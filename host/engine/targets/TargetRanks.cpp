/*
 * Files each target in one of two orders, placed or waiting, and moves it across when it gains or
 * loses its position.
 */
#include "host/engine/targets/TargetRanks.h"

namespace host {

void TargetRanks::update(const TargetState &state)
{
    if (state.isPlaced()) {
        const bool matters = state.isSelected || state.isDangerous || state.aisType == AisTargetType::Sart;
        const double distanceNm = state.encounter.distanceNm;
        m_waiting.remove(state.id);
        // NaN would upset the set's ordering; as 0, an unknown distance gives way last within its
        // group.
        m_placed.put(state.id, {matters ? 0 : 1, qIsNaN(distanceNm) ? 0 : distanceNm});
    } else {
        m_placed.remove(state.id);
        m_waiting.put(state.id, {state.aisType != AisTargetType::Sart, -state.reportedAtMs});
    }
}

void TargetRanks::remove(quint64 id)
{
    m_placed.remove(id);
    m_waiting.remove(id);
}

std::optional<quint64> TargetRanks::surplus(bool isPlaced, std::size_t capacity) const
{
    return isPlaced ? m_placed.beyond(capacity) : m_waiting.beyond(capacity);
}

} // namespace host
