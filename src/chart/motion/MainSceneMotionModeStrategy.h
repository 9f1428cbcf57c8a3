#pragma once

#include "settings/EcsSettings.h"

#include <QGeoCoordinate>
#include <QRectF>

class ISDKScene;

namespace qorvanta::ecs::gui {

/// Turns and centres the main scene as the ship moves, by the motion mode and the chart orientation. In true motion the
/// ship crosses the chart and is put back near the edge; in relative motion it keeps its place on the screen.
/// GUI thread.
class MainSceneMotionModeStrategy : public QObject
{
    Q_OBJECT

public:
    MainSceneMotionModeStrategy(ISDKScene *scene, QObject *parent);

    bool sceneResized() { return createResetDisplayRect(); }

private:
    struct Ship;
    using Strategy = void (MainSceneMotionModeStrategy::*)(const Ship &);

    void onSettingChanged(settings::EcsSettings::Key setting, const QVariant &value);
    bool createResetDisplayRect();
    bool selectStrategy();
    void exec();

    void trueMotion_NorthUp(const Ship &ship);
    void trueMotion_CourseStUp(const Ship &ship);
    void trueMotion_CourseUp(const Ship &ship);
    void trueMotion_LegUp(const Ship &ship);
    void trueMotion_Arbitrary(const Ship &ship);
    void relativeMotion_NorthUp(const Ship &ship);
    void relativeMotion_CourseStUp(const Ship &ship);
    void relativeMotion_CourseUp(const Ship &ship);
    void relativeMotion_LegUp(const Ship &ship);
    void relativeMotion_Arbitrary(const Ship &ship);

    /// These two return the part of the turn that the engine has not applied yet.
    double turnUp(double bearing);
    double turnUpStabilised(double bearing);
    /// The direction of the active leg. Without a voyage it is north, and the strategy falls back to north-up.
    double legBearing();

    bool isOwnshipOutOfResetBorder(const QGeoCoordinate &position) const;
    void keepInsideBorder(const Ship &ship);
    void keepAtFixingPoint(const Ship &ship, double pendingDeg);

    ISDKScene *m_scene;
    Strategy m_currentStrategy = nullptr;
    int m_motionMode = 0;
    int m_chartOrientation = 0;
    bool m_ownshipTrackingEnabled = false;
    int m_hdgStabDeviation = 10;
    int m_resetEdgePercent = 10;
    QRectF m_resetDisplayRect;
    /// Pixels from the scene's centre, y up.
    QPoint m_fixingPosition;
};

} // namespace qorvanta::ecs::gui
