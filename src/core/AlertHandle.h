#pragma once

#include "platform/alerts/AlertIds.h"
#include "platform/alerts/IAlertsManager.h"

#include <QString>

namespace qorvanta::ecs {

/// One alert of the host's alert manager, by name and id. Without a manager every operation does nothing. Any thread.
class AlertHandle
{
public:
    AlertHandle(std::string name, int id) : m_name(std::move(name)), m_id(id) {}

    /// `text` is the English wording; `translated`, when given, is what the operator reads instead.
    bool raise(bam::AlertPriority priority, const QString &title, const QString &text, const QString &translated = {},
               int flag = 0) const;
    void rectify() const;
    void remove() const;
    /// True while it is raised and not rectified.
    bool isRaised() const;

    /// Null without a manager.
    bam::AlertKeyPtr key() const;

private:
    std::string m_name;
    int m_id;
};

} // namespace qorvanta::ecs
