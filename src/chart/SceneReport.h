#pragma once

#include "platform/engine/IChartCell.h"
#include "platform/engine/ISceneInfo.h"

#include <QSize>

#include <optional>

class ISDKScene;
class ISdkManager;
struct LogRecordEnc;

namespace qorvanta::ecs::gui {

/// What the charts say about the middle of the screen and about the ship's place.
/// An empty field could not be read: what is shown for it stays.
struct SceneReport {
    struct BetterScale {
        bool available = false;
        QString cellName;
        int scale = 0;
    };

    std::optional<bool> isAbove85;
    std::optional<double> overScale;
    std::optional<bool> isOfficial;
    /// These three are empty texts when there is no such cell at the centre.
    std::optional<QString> cellInUse;
    std::optional<QString> outdatedCell;
    std::optional<QString> expiredCell;
    std::optional<BetterScale> betterScale;

    std::shared_ptr<IChartCell> cellUnderShip;
    /// Whether the ship has a position that no chart which can be read covers.
    std::optional<bool> isShipOffCharts;
    std::optional<QString> areaName;
    std::optional<DistanceMarkInfo> distanceMark;
};

struct SceneQuery {
    const ISDKScene *scene = nullptr;
    std::shared_ptr<ISdkManager> sdk;
    QSize sceneSize;
    QGeoCoordinate ownShip;
    qint64 nowMs = 0;
};

/// May read cells from disk. Any thread.
SceneReport collectSceneReport(const SceneQuery &query);

/// The logbook's record of a cell coming into use now.
LogRecordEnc encRecordOf(const IChartCell &cell, const QString &name);

} // namespace qorvanta::ecs::gui
