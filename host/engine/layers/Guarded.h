#pragma once

#include <mutex>

namespace host {

/// A value that several threads share.
template <class T>
class Guarded
{
public:
    T get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    void set(T value)
    {
        const std::lock_guard lock(m_mutex);
        std::swap(m_value, value);
    }

    /// Calls `action` with the value under the lock, and returns its result.
    template <class Action>
    auto with(Action action)
    {
        const std::lock_guard lock(m_mutex);
        return action(m_value);
    }

    template <class Action>
    auto with(Action action) const
    {
        const std::lock_guard lock(m_mutex);
        return action(m_value);
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

} // namespace host
