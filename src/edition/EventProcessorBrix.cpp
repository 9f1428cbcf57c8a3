/*
 * Narrows the inherited router to a fixed list of event ids: a number outside the list, even one
 * that names no listed enumerator, yields false.
 */
#include "edition/EventProcessorBrix.h"

#include <algorithm>

bool EventProcessorBrix::isEventAcceptable(int id) const
{
    using enum Events;
    // Only membership counts, so the entries may stand in any order.
    static constexpr Events kAccepted[] = {
        SensorData,          PortConnectionStatus, AlertChanged,         SensorDeleted,      SensorConfigChanged,
        SensorSwitched,      SensorTroubleAdded,   SensorTroubleRemoved, PluginReady,        ExternalButton,
        RadarSettingsLoaded, RadarSetSetting,      RadarAdded,           RadarDeleted,       RadarSettingsChanged,
        RadarInfo,           RadarSettingChanged,  RadarRecordStarted,   RadarRecordStopped, CertificatesChanged,
        VoyageActivated,     VoyageDeactivated,
    };
    return std::ranges::find(kAccepted, static_cast<Events>(id)) != std::end(kAccepted);
}
