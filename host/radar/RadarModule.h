#pragma once

#include "host/framework/Service.h"
#include "host/radar/RadarScanner.h"
#include "host/radar/RadarStore.h"
#include "platform/radar/IRadarPlugin.h"

#include <optional>

namespace host::radar {

/// The radar service: it keeps the settings of every radar, answers the module's radar events and runs the current
/// radar. Only the demo radar gives video. GUI thread; the tracker's operations come from any.
class RadarModule : public Service, public IRadarPlugin
{
public:
    explicit RadarModule(Context &context);

    void onScenesReady() override;
    void stop() override;

    void acquireTrackerTarget(int radarIndex, const ClickedPosInfo &position) override;
    void cancelTrackerTarget(int radarIndex, const ClickedPosInfo &position) override;

private:
    void listen();
    void save();
    void setSetting(const RadarSettingMsg &edit);
    void switchTo(int radarId);
    void startScanner();
    void settingsChanged();
    void announceList();
    /// Null unless that radar is the one switched on.
    RadarScanner *scannerOf(int radarIndex);

    RadarStore m_store;
    support::Timer m_saveTimer;
    /// Before the latest edit of it.
    bool m_wasOverlayOn = false;
    bool m_isAnnouncementDue = false;
    std::optional<RadarScanner> m_scanner;
};

} // namespace host::radar
