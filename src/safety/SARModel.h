// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class SARModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isMOBActive READ isMOBActive CONSTANT)

public:
    explicit SARModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    bool activateMOB(double, double) { return true; }
    bool deactivateMOB() { return true; }

public:
    Q_INVOKABLE bool isOwnShipPositionValid() const { return false; }
    bool isMOBActive() const { return false; }
};

} // namespace qorvanta::ecs::gui
