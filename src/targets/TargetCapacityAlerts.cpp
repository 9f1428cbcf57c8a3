/*
 * Counts the AIS targets of three classes and compares each count with its maximum from the
 * settings. Each Processor holds two alerts, and every run raises or rectifies both. At most one
 * of them is raised, since both follow from the same level.
 */
#include "targets/TargetCapacityAlerts.h"

#include "settings/Settings.h"

#include <algorithm>

namespace qorvanta::ecs::vessel {

using settings::TargetsSettings;

CapacityLevel capacityLevel(quint64 count, int maximum)
{
    constexpr double kNearlyFullShare = 0.95;
    // Negative values must be settled first: as quint64, a maximum of -1 would be huge and its
    // share would truncate to 0, so any count would look nearly full.
    if (maximum < 0)
        return CapacityLevel::Free;
    if (count >= quint64(maximum))
        return CapacityLevel::Full;
    // The share is cut to a whole number: with a maximum of 10, 9.5 becomes 9, so 9 targets are
    // nearly full and 10 are full.
    return count >= quint64(maximum * kNearlyFullShare) ? CapacityLevel::NearlyFull : CapacityLevel::Free;
}

TargetCapacityAlerts::TargetCapacityAlerts()
    : m_processors{
          {AisTargetClass::Ordinary,
           {TargetsSettings::AIS_MAX_CAPACITY_AIS,
            QT_TRANSLATE_NOOP("QObject", "AIS targets capacity has been exceeded - 100%"),
            QT_TRANSLATE_NOOP("QObject", "AIS targets capacity is about to be exceeded - 95%")}},
          {AisTargetClass::Synthetic,
           {TargetsSettings::AIS_MAX_CAPACITY_AIS_SYNTH,
            QT_TRANSLATE_NOOP("QObject", "AIS synth targets capacity has been exceeded - 100%"),
            QT_TRANSLATE_NOOP("QObject", "AIS synth targets capacity is about to be exceeded - 95%")}},
          {AisTargetClass::Asm,
           {TargetsSettings::AIS_MAX_CAPACITY_ASM,
            QT_TRANSLATE_NOOP("QObject", "AIS ASM capacity has been exceeded - 100%"),
            QT_TRANSLATE_NOOP("QObject", "AIS ASM capacity is about to be exceeded - 95%")}},
      }
{}

void TargetCapacityAlerts::process(const std::vector<ITargetSP> &aisTargets) const
{
    for (const auto &entry : m_processors) {
        entry.second.process(std::ranges::count_if(aisTargets, [&](const ITargetSP &target) {
            quint64 id = 0;
            // A target that gives no id, or whose class has no entry, is counted nowhere.
            return target->getId(id) && aisTargetClass(id) == entry.first;
        }));
    }
}

// Only the pointers are kept, so the texts must outlive the object, as string literals do. The
// number of the setting keeps the alert names of the classes apart.
TargetCapacityAlerts::Processor::Processor(TargetsSettings::Key setting, const char *text100, const char *text95)
    : m_setting(setting),
      m_text100(text100),
      m_text95(text95),
      m_alert100("ais100_" + std::to_string(int(setting)), bam::AlertId::TargetCapacityWarning),
      m_alert95("ais95_" + std::to_string(int(setting)), bam::AlertId::TargetCapacityCaution)
{}

void TargetCapacityAlerts::Processor::process(quint64 count) const
{
    const auto update = [](const AlertHandle &alert, bool holds, bam::AlertPriority priority, const char *text) {
        if (holds)
            alert.raise(priority, QStringLiteral("Targets limit"), text, QObject::tr(text));
        else
            alert.rectify();
    };
    // The maximum is read on each run, so a changed setting counts from the next one.
    const CapacityLevel level = capacityLevel(count, settings::get(m_setting).toInt());
    update(m_alert100, level == CapacityLevel::Full, bam::AlertPriority::Warning, m_text100);
    update(m_alert95, level == CapacityLevel::NearlyFull, bam::AlertPriority::Caution, m_text95);
}

} // namespace qorvanta::ecs::vessel
