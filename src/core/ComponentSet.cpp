/*
 * Keeps entries in creation order; searches share the lock, while adding and clearing an entry
 * take it exclusively.
 */
#include "core/ComponentSet.h"

#include <algorithm>
#include <mutex>

namespace qorvanta::ecs {

void ComponentSet::destroyAll()
{
    for (Entry &entry : m_entries) {
        std::unique_lock lock(m_mutex);
        // Searches give null from here on. The lock is released before the delete, because a
        // destructor that calls find would otherwise deadlock.
        QObject *component = std::exchange(entry.component, nullptr);
        lock.unlock();
        delete component;
    }
}

void ComponentSet::add(std::type_index type, QObject *component)
{
    const std::unique_lock lock(m_mutex);
    m_entries.push_back({type, component});
}

QObject *ComponentSet::find(std::type_index type) const
{
    const std::shared_lock lock(m_mutex);
    const auto entry = std::ranges::find(m_entries, type, &Entry::type);
    return entry == m_entries.end() ? nullptr : entry->component;
}

} // namespace qorvanta::ecs
