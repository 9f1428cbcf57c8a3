// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs {

class RadarModeManager : public QObject
{
public:
    void setRangeStep(bool) {}
};

} // namespace qorvanta::ecs
