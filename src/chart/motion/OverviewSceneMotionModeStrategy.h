#pragma once

#include "chart/states/StateType.h"

#include <QObject>
#include <QPoint>

class ISDKScene;

namespace qorvanta::ecs::vessel {
class OwnShip;
}

namespace qorvanta::ecs::gui {

/// Turns and centres the overview: it tracks the ship course-up, or only turns with it under the loupe, or rests
/// north-up. It never changes the scale. GUI thread.
class OverviewSceneMotionModeStrategy : public QObject
{
    Q_OBJECT

public:
    OverviewSceneMotionModeStrategy(ISDKScene *scene, QObject *parent);

    void sceneResized();

private:
    using Behaviour = void (OverviewSceneMotionModeStrategy::*)(const vessel::OwnShip &);

    void onStateChanged(StateType state);
    void exec();
    void turnOnTrack();
    void resetOverview();

    void ownship_track(const vessel::OwnShip &ship);
    void loupe(const vessel::OwnShip &ship);

    ISDKScene *m_scene;
    Behaviour m_currentBehaviour = nullptr;
    /// Where the tracked ship shows: pixels from the centre, y up.
    QPoint m_offset;
};

} // namespace qorvanta::ecs::gui
