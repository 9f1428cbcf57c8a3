// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class SARModel : public QObject
{
    Q_OBJECT

public:
    explicit SARModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    bool activateMOB(double, double) { return true; }
    bool deactivateMOB() { return true; }
};

} // namespace qorvanta::ecs::gui
