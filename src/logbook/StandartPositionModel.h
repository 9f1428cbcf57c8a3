// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class StandartPositionModel : public QObject
{
public:
    void highlightTrackPoint(unsigned long) {}
};

} // namespace qorvanta::ecs::gui
