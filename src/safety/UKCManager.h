// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs {

class UKCManager : public QObject
{
    Q_OBJECT

public:
    explicit UKCManager(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    double waterLevel() const { return 0; }
    double safetyContour() const { return 0; }
    double safetyDepth() const { return 0; }
};

} // namespace qorvanta::ecs
