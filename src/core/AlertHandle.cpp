/*
 * The manager is fetched anew for each operation, so a handle may be created before the manager
 * exists and may outlive it.
 */
#include "core/AlertHandle.h"

#include "core/App.h"

namespace qorvanta::ecs {

bool AlertHandle::raise(bam::AlertPriority priority, const QString &title, const QString &text,
                        const QString &translated, int flag) const
{
    // Holding the shared pointer keeps the manager alive until the call returns.
    const auto manager = app().getAlertsManager();
    // Without a translation the English wording is passed twice, so the operator's text is not
    // left blank.
    return manager && manager->raise(key(), priority, flag, title.toStdWString(), text.toStdWString(),
                                     (translated.isEmpty() ? text : translated).toStdWString());
}

void AlertHandle::rectify() const
{
    if (const auto manager = app().getAlertsManager())
        manager->rectify(key());
}

void AlertHandle::remove() const
{
    if (const auto manager = app().getAlertsManager())
        manager->remove(key());
}

bool AlertHandle::isRaised() const
{
    const auto manager = app().getAlertsManager();
    return manager && manager->getAlert(key());
}

bam::AlertKeyPtr AlertHandle::key() const
{
    const auto manager = app().getAlertsManager();
    return manager ? manager->createKey({}, m_name, m_id) : nullptr;
}

} // namespace qorvanta::ecs
