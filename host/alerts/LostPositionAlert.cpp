/*
 * Turns the sensor events into one warning that stands while no source gives a position. The
 * handlers note what is known of the source and its losses and then call update, which raises or
 * rectifies only when the result changes.
 */
#include "host/alerts/LostPositionAlert.h"

#include "platform/alerts/AlertIds.h"

namespace host {

using namespace qorvanta::sensors;
using qorvanta::bam::AlertPriority;

void LostPositionAlert::onSwitched(const SwitchSensor &change)
{
    if (change.dataType != SensorDatatype::LatLon)
        return;
    // A switch from a named source to none marks a loss; the next named source clears it.
    m_hadSource |= !change.previousName.empty();
    m_source = change.currentName;
    if (!m_source.empty())
        m_hadSource = false;
    m_hasHadSourceThisRun |= !m_source.empty();
    update();
}

bool LostPositionAlert::onFirstFixMissed(bool showsPosition)
{
    if (m_hasHadSourceThisRun || !showsPosition)
        return false;
    m_hadSource = true;
    update();
    return true;
}

void LostPositionAlert::onTrouble(const SensorTrouble &trouble, bool isPresent)
{
    if (trouble.kind != SensorTrouble::Kind::Lost || trouble.dataType != SensorDatatype::LatLon)
        return;
    if (isPresent)
        m_lostSensors.insert(trouble.sensorName);
    else
        m_lostSensors.erase(trouble.sensorName);
    update();
}

/// A receiver that has not been heard since the start is missed too, once its time is up.
void LostPositionAlert::update()
{
    // An empty source alone raises nothing, so a start without a receiver stays quiet until a
    // trouble or the missed first fix.
    const bool isLost = m_source.empty() && (m_hadSource || !m_lostSensors.empty());
    const auto manager = m_manager.lock();
    if (!manager || isLost == m_isRaised)
        return;
    m_isRaised = isLost;
    const auto key = manager->createKey({}, "lostPosition", qorvanta::bam::AlertId::LostCommunication);
    if (!isLost) {
        manager->rectify(key);
        return;
    }
    const std::wstring text = L"Position lost: no sensor gives a position";
    manager->raise(key, AlertPriority::Warning, 1, L"Position lost", text, text);
}

} // namespace host
