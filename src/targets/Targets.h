// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::vessel {

class Targets : public QObject
{
    Q_OBJECT

public:
    explicit Targets(QObject *parent = nullptr) : QObject(parent) {}
    void selectTarget(std::nullptr_t) {}
};

} // namespace qorvanta::ecs::vessel
