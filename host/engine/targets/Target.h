/*
 * Wraps one target's state so that its manager can change it while others hold a pointer and read
 * it. Type and id are constant and need no guard; the rest goes through the guarded state.
 */
#pragma once

#include "host/engine/layers/Guarded.h"
#include "host/engine/targets/TargetState.h"

#include <atomic>

namespace host {

/// An AIS or radar target as its manager hands it out. Any thread.
class Target : public ITarget
{
public:
    Target(TargetType type, quint64 id);

    TargetState state() const { return m_state.get(); }
    // Works on the held state itself, where state() gives a copy. The plain auto return type drops
    // references.
    template <class Action>
    auto with(Action action)
    {
        return m_state.with(action);
    }
    /// Its manager has dropped it.
    void forget() { m_isForgotten = true; }
    bool isForgotten() const { return m_isForgotten; }

    bool isEqual(ITargetSP other) const override { return hasIdentityOf(other.get()); }
    TargetType getType() const override { return m_type; }
    bool getId(quint64 &id) const override;
    bool getPosition(QGeoCoordinate &position) const override;
    bool getAttributeValue(TargetAttribute id, QVariant &value) const override;
    bool resetPastTrack() override;
    QString getSourceName() const override;

private:
    const TargetType m_type;
    const quint64 m_id;
    Guarded<TargetState> m_state;
    // Atomic because it is read and set without going through the state's guard.
    std::atomic_bool m_isForgotten = false;
};

} // namespace host
