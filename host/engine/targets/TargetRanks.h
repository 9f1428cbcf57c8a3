#pragma once

#include "host/engine/targets/TargetState.h"

#include <map>
#include <optional>
#include <set>

namespace host {

/// The order in which a manager's targets give way once it holds more than it may keep. Of those that have a
/// position, the farthest that does not matter goes first; of those that have not yet said where they are, the one
/// silent longest, a rescue transmitter last. It is told of every change, so that finding the next to go costs no walk
/// through all the others, however many a flood brings. Not thread-safe.
class TargetRanks
{
public:
    /// Files the target as it is now.
    void update(const TargetState &state);
    void remove(quint64 id);
    /// The target that gives way among the placed ones, or among the others, while there are more than `capacity`.
    std::optional<quint64> surplus(bool isPlaced, std::size_t capacity) const;

private:
    /// The higher the key, the sooner the target gives way.
    template <class Key>
    class Order
    {
    public:
        void put(quint64 id, const Key &key)
        {
            const auto [known, isNew] = m_keys.try_emplace(id, key);
            if (!isNew) {
                if (known->second == key)
                    return;
                m_ranked.erase({known->second, id});
                known->second = key;
            }
            m_ranked.emplace(key, id);
        }
        void remove(quint64 id)
        {
            if (const auto known = m_keys.find(id); known != m_keys.end()) {
                m_ranked.erase({known->second, id});
                m_keys.erase(known);
            }
        }
        std::optional<quint64> beyond(std::size_t capacity) const
        {
            return m_ranked.size() > capacity ? std::optional(m_ranked.rbegin()->second) : std::nullopt;
        }

    private:
        std::map<quint64, Key> m_keys;
        std::set<std::pair<Key, quint64>> m_ranked;
    };

    /// Whether it matters (selected, dangerous, a rescue transmitter), then its distance.
    Order<std::pair<int, double>> m_placed;
    /// Whether it is no rescue transmitter, then how long ago it was heard.
    Order<std::pair<bool, qint64>> m_waiting;
};

} // namespace host
