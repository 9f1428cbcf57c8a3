/*
 * Answers the questions that the ITarget interface asks, mostly from the guarded state. Where
 * there is no answer, the getters return false and leave the caller's variable as it was.
 */
#include "host/engine/targets/Target.h"

namespace host {

Target::Target(TargetType type, quint64 id) : m_type(type), m_id(id)
{
    m_state.with([&](TargetState &state) {
        state.type = type;
        state.id = id;
    });
}

bool Target::getId(quint64 &id) const
{
    // A pointer may outlive the target's place in its manager; the id is withheld from then on.
    if (m_isForgotten)
        return false;
    id = m_id;
    return true;
}

bool Target::getPosition(QGeoCoordinate &position) const
{
    return m_state.with([&](const TargetState &state) {
        if (state.isPlaced())
            position = state.motion.position;
        return state.isPlaced();
    });
}

bool Target::getAttributeValue(TargetAttribute id, QVariant &value) const
{
    // An invalid QVariant stands for an attribute that the state does not have.
    const QVariant held = m_state.with([id](const TargetState &state) { return state.attribute(id); });
    if (held.isValid())
        value = held;
    return held.isValid();
}

bool Target::resetPastTrack()
{
    m_state.with([](TargetState &state) { state.track.clear(); });
    return true;
}

QString Target::getSourceName() const
{
    return m_type == TargetType::Ais ? QStringLiteral("AIS") : QStringLiteral("ARPA");
}

} // namespace host
