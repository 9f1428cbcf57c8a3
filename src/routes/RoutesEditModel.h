// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class RoutesEditModel : public QObject
{
    Q_OBJECT

public:
    explicit RoutesEditModel(QObject *parent = nullptr) : QObject(parent) {}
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
