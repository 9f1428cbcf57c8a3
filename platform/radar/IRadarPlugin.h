#pragma once

#include "platform/framework/IBaseInterface.h"

#include <QVariant>

/// One value of one radar.
struct RadarSettingMsg {
    int radarId = -1; ///< -1 for what belongs to no single radar
    int key = 0;      ///< an E_RadarSettings
    QVariant value;   ///< invalid for a command
};
Q_DECLARE_METATYPE(RadarSettingMsg)

/// Where the operator has pointed at the radar picture.
struct ClickedPosInfo {
    double lat = 0;
    double lon = 0;
    double distance = 0;        ///< from own ship, nautical miles
    double bearing = 0;         ///< degrees true
    double relativeBearing = 0; ///< degrees from the bow
    double sceneScale = 0;
    double captureRadius = 0; ///< nautical miles
};

/// The radar module's tracker; settings and recordings travel as events. Any thread.
class IRadarPlugin : public ISharedInterface
{
public:
    static constexpr int kCurrentRadar = -1;

    virtual void acquireTrackerTarget(int radarIndex, const ClickedPosInfo &position) = 0;
    virtual void cancelTrackerTarget(int radarIndex, const ClickedPosInfo &position) = 0;
};
