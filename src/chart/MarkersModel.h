// SKELETON
#pragma once

#include <QGeoCoordinate>
#include <QObject>

namespace qorvanta::ecs::gui {

// Takes marker numbers and coordinates; every operation returns at once and stores nothing, so
// calls may come in any order.
class MarkersModel : public QObject
{
    Q_OBJECT

public:
    explicit MarkersModel(QObject *parent = nullptr) : QObject(parent) {}
    void updateMarkerPosition(int, const QGeoCoordinate &) {}
    void deleteMarker(int) {}
    void createMarker(const QGeoCoordinate &) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
