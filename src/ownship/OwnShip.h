// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::vessel {

// initialize emits nothing, so listeners may connect to positionChanged before or after it.
class OwnShip : public QObject
{
    Q_OBJECT

public:
    explicit OwnShip(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}

signals:
    void positionChanged(double lat, double lon);
};

} // namespace qorvanta::ecs::vessel
