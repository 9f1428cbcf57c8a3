/*
 * Keeps an alert's key and current status and answers the alert interface from them. A new status
 * replaces the old one as a whole under the mutex. The getters for its parts lock anew at each
 * call through read(), so two calls in a row may straddle a change; status() gives parts that
 * belong together. The key is fixed at construction and needs no lock.
 */
#pragma once

#include "platform/alerts/IAlertsManager.h"

#include <functional>
#include <mutex>
#include <type_traits>

namespace host {

// Both members are const, so threads can share a key without locking.
class AlertKey : public qorvanta::bam::IAlertKey
{
public:
    AlertKey(std::string name, int id) : m_name(std::move(name)), m_id(id) {}

    int getId() const override { return m_id; }
    std::string getName() const override { return m_name; }

private:
    const std::string m_name;
    const int m_id;
};

/// One alert as callers see it. Only the manager changes its status; any thread may read it.
class Alert : public qorvanta::bam::IAlert
{
public:
    using State = qorvanta::bam::AlertState;
    using Priority = qorvanta::bam::AlertPriority;

    struct Content {
        Priority priority = Priority::Caution;
        std::string title;
        std::wstring message;

        // Compares priority, title and message only: the same content in another state or with
        // another raised time still counts as equal.
        bool operator==(const Content &) const = default;
    };

    // The defaults describe an alert not yet raised: until the first setStatus() it is closed and
    // not active.
    struct Status {
        Content content;
        State state = State::Normal;
        bool isAcknowledged = false;
        std::int64_t raisedTime = 0;
    };

    explicit Alert(qorvanta::bam::AlertKeyPtr key) : m_key(std::move(key)) {}

    Status status() const;
    void setStatus(Status status);

    qorvanta::bam::AlertKeyPtr getKey() const override { return m_key; }
    State getState() const override { return read(&Status::state); }
    Priority getPriority() const override
    {
        return read([](const Status &status) { return status.content.priority; });
    }
    std::string getTitle() const override
    {
        return read([](const Status &status) { return status.content.title; });
    }
    std::wstring getMessage() const override
    {
        return read([](const Status &status) { return status.content.message; });
    }
    std::int64_t getRaisedTime() const override { return read(&Status::raisedTime); }
    bool isActive() const override;
    bool isAcknowledged() const override { return read(&Status::isAcknowledged); }
    bool isSilenced() const override { return getState() == State::Silenced; }
    // Not the opposite of isActive(): a rectified alert is neither active nor closed.
    bool isClosed() const override { return getState() == State::Normal; }
    void setUserData(std::any data) override;
    std::any getUserData() const override;

private:
    /// One part of the status, without copying the rest: the lists read each alert at every change.
    template <class Part>
    std::decay_t<std::invoke_result_t<Part, const Status &>> read(Part part) const
    {
        const std::lock_guard lock(m_mutex);
        // Accepts a pointer to member as well as a lambda, which reaches into the nested content.
        // The decayed return type copies the part before the lock is released, so no reference to
        // the status escapes. The part must not call another getter, since the mutex is not
        // recursive.
        return std::invoke(part, m_status);
    }

    const qorvanta::bam::AlertKeyPtr m_key;
    // Mutable, because the const getters lock it too.
    mutable std::mutex m_mutex;
    Status m_status;
    std::any m_userData;
};

} // namespace host
