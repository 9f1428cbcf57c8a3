// SKELETON
#pragma once

#include <QGeoCoordinate>
#include <QObject>

namespace qorvanta::ecs::gui {

class PointsOfInterestsModel : public QObject
{
    Q_OBJECT

public:
    explicit PointsOfInterestsModel(QObject *parent = nullptr) : QObject(parent) {}
    void addPOI(const QGeoCoordinate &) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
