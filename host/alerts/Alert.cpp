/*
 * Hands out and replaces an alert's status and user data as whole values under one mutex, so
 * callers work on copies and never on the guarded members.
 */
#include "host/alerts/Alert.h"

namespace host {

Alert::Status Alert::status() const
{
    const std::lock_guard lock(m_mutex);
    return m_status;
}

void Alert::setStatus(Status status)
{
    const std::lock_guard lock(m_mutex);
    m_status = std::move(status);
}

bool Alert::isActive() const
{
    // Read once, so that both comparisons judge the same state even if another thread changes it
    // in between.
    const State state = getState();
    return state != State::Normal && state != State::Rectified;
}

void Alert::setUserData(std::any data)
{
    const std::lock_guard lock(m_mutex);
    m_userData = std::move(data);
}

std::any Alert::getUserData() const
{
    const std::lock_guard lock(m_mutex);
    return m_userData;
}

} // namespace host
