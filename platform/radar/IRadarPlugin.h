// SKELETON
#pragma once

#include "platform/framework/IBaseInterface.h"

#include <QVariant>

/// One value of one radar.
struct RadarSettingMsg {
    int radarId = -1;
    int key = 0;
    QVariant value;
};

class IRadarPlugin : public ISharedInterface
{
};
