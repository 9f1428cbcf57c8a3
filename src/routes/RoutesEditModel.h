// SKELETON
#pragma once

#include "platform/routes/IRouteEditor.h"
#include <QObject>

namespace qorvanta::ecs::gui {

// Accepts the editing calls without effect: deletePoint and isEditing answer false, and both
// submodels are null, so a caller must test them before use. Nothing in the class emits its two
// signals.
class RoutesEditModel : public QObject
{
    Q_OBJECT

public:
    explicit RoutesEditModel(QObject *parent = nullptr) : QObject(parent) {}
    bool deletePoint(const RouteElement &) { return false; }
    void movePoint(const RouteElement &, bool) {}
    void insertWaypoint(unsigned, const QGeoCoordinate &) {}
    void selectPoint(const RouteElement &) {}
    void initialize() {}
    QObject *eventModel() { return {}; }
    QObject *hazardsModel() { return {}; }

public:
    Q_INVOKABLE bool isEditing() const { return false; }

signals:
    void routeLoaded();
    void cancelEditRouteSignal();
};

} // namespace qorvanta::ecs::gui
