// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::vessel {

class OwnShip : public QObject
{
    Q_OBJECT

public:
    explicit OwnShip(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::vessel
