#pragma once

#include "platform/engine/ISceneClient.h"

#include <QGeoCoordinate>

#include <memory>
#include <vector>

class IChartObject;
class IScene;

namespace MU {

/// A charted object that a manual update can start from.
struct MasterObject {
    std::shared_ptr<IChartObject> object;
};

} // namespace MU

class IUserObjectsManager : public ISceneClient
{
public:
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    /// The charted objects, without their slaves, in the rectangle of two corners.
    virtual bool getMasterObjects(IScene *scene, const QGeoCoordinate &first, const QGeoCoordinate &second,
                                  std::vector<MU::MasterObject> &objects) const = 0;
};
