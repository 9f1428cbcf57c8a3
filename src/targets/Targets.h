// SKELETON
#pragma once

#include "platform/engine/ITarget.h"
#include <QGeoCoordinate>
#include <QObject>

namespace qorvanta::ecs::vessel {

class Targets : public QObject
{
    Q_OBJECT

public:
    explicit Targets(QObject *parent = nullptr) : QObject(parent) {}
    bool cancelTrackerTarget(const QGeoCoordinate &, double) { return false; }
    bool aquireTrackerTarget(const QGeoCoordinate &, double) { return false; }
    void selectTarget(std::shared_ptr<ITarget>) {}

signals:
    void setAISActivateVisible(bool activate, int x, int y, int foid, bool visible);
    void targetSelected(int type, int foid);
};

} // namespace qorvanta::ecs::vessel
