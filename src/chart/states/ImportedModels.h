#pragma once

#include "chart/states/PickedObjects.h"
#include "platform/engine/IUserObjectsManager.h"

#include <QObject>

// What the chart tools hand to models that other editions supply. This edition has none of them.
namespace qorvanta::ecs::gui {

/// Takes bearings and distances of charted marks.
class ObservationModel : public QObject
{
public:
    using QObject::QObject;

    virtual void setObjectInfo(const QGeoCoordinate &position, const ChartObjectList &marks) = 0;
};

class ManualUpdatesHistoryTreeModel
{
public:
    virtual ~ManualUpdatesHistoryTreeModel() = default;
    virtual bool setObjects(const std::vector<MU::MasterObject> &objects) = 0;
};

class ManualUpdatesObjectEditorModel
{
public:
    virtual ~ManualUpdatesObjectEditorModel() = default;
    virtual void setGeometryPoints(const std::vector<QGeoCoordinate> &points) = 0;
};

/// The mariner's own corrections of the chart.
class ManualUpdates : public QObject
{
public:
    using QObject::QObject;

    virtual ManualUpdatesHistoryTreeModel *getManualUpdatesHistoryTreeModel() = 0;
    virtual ManualUpdatesObjectEditorModel *getManualUpdatesObjectEditorModel() = 0;
};

} // namespace qorvanta::ecs::gui
