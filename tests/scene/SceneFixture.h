#pragma once

#include "host/demo/charts/s57/CellBuilder.h"
#include "host/engine/SdkManager.h"
#include "host/engine/scene/Scene.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

namespace test {

/// Writes a harbour cell at 1:10,000 inside an approach cell at 1:50,000. In the harbour the west half is land, and a
/// lighted buoy with a text file and a wreck lie in "Inner Basin".
void writeHarbourCharts(const QString &folder);

inline const QGeoCoordinate kHarbourMiddle(10.05, 20.05);
inline const QGeoCoordinate kBuoy(10.05, 20.055);
inline const QGeoCoordinate kWreck(10.053, 20.057);

/// An engine with one scene of 1000 by 800 pixels and all its layers, without a window.
class SceneFixture : public testing::Test
{
protected:
    SceneFixture();

    void installHarbour();

    QTemporaryDir folder;
    host::SdkManager engine{folder.filePath("library"), [](Events, std::any) {}};
    std::shared_ptr<host::Scene> scene = host::Scene::create(engine.library());
};

} // namespace test
