/*
 * Collects the alerts that the targets call for in one round and compares them with those of the
 * round before. check() fills m_found, and publish() turns it into m_raised and tells the alerts
 * manager about the differences alone.
 */
#include "host/engine/targets/TargetAlerts.h"

#include "platform/alerts/AlertIds.h"

namespace host {

using namespace qorvanta::bam;

// The address of a Kind is part of an alert's key, so the three in check() are static and keep the
// same address from round to round.
struct TargetAlerts::Kind {
    int id;
    AlertPriority priority;
    const wchar_t *title;
    const char *text;
};

void TargetAlerts::check(const TargetState &target, const TargetRules &rules)
{
    static constexpr Kind kDanger{AlertId::CollisionDanger, AlertPriority::Alarm, L"CPA/TCPA", "Dangerous %1"};
    static constexpr Kind kIntrusion{AlertId::NewTarget, AlertPriority::Warning, L"Guard zone", "%1 in the guard zone"};
    static constexpr Kind kLoss{AlertId::LostTarget, AlertPriority::Warning, L"Lost target", "Lost %1"};

    // Hiding the targets does not switch off the collision alarm.
    if (target.isDangerous && rules.alertsOnCpa)
        note(kDanger, target);
    // An associated ARPA target gives neither of the warnings below; its collision alarm has been
    // noted by now.
    if (!rules.isVisible || (target.type == TargetType::Arpa && target.isAssociated))
        return;
    if (target.guardZone == TargetState::GuardZone::Entered && !target.isLost)
        note(kIntrusion, target);
    if (target.isLost && target.isActive && target.isInLostZone)
        note(kLoss, target);
}

void TargetAlerts::note(const Kind &kind, const TargetState &target)
{
    const std::string source = target.type == TargetType::Ais ? "AIS" : "ARPA";
    m_found[{&kind, source + std::to_string(target.id)}] =
        QString(kind.text).arg(QString::fromStdString(source) + " target " + target.title());
}

void TargetAlerts::publish()
{
    // This round's finds become the raised ones, m_found is left empty for the next round, and
    // before receives the previous round.
    const Alerts before = std::exchange(m_raised, std::exchange(m_found, {}));
    const auto manager = m_manager.lock();
    if (!manager)
        return;

    const auto keyOf = [&](const Alerts::key_type &alert) {
        return manager->createKey({}, alert.second, alert.first->id);
    };
    for (const auto &[alert, text] : before) {
        if (!m_raised.contains(alert))
            manager->rectify(keyOf(alert));
    }
    for (const auto &[alert, text] : m_raised) {
        // Keys alone are compared, so an alert that stands is not raised again when its text
        // changes.
        if (!before.contains(alert)) {
            const Kind &kind = *alert.first;
            manager->raise(keyOf(alert), kind.priority, 0, kind.title, text.toStdWString(), text.toStdWString());
        }
    }
}

} // namespace host
