// SKELETON
#pragma once

#include "platform/sensors/SensorEvents.h"
#include <QObject>

namespace qorvanta::ecs::gui {

class TimeSettingModel : public QObject
{
    Q_OBJECT

public:
    explicit TimeSettingModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void setGnssTime(std::shared_ptr<sensors::GnssDatetime>) {}
    Q_INVOKABLE QString getCurrentTimeZoneDescription() const { return {}; }
};

} // namespace qorvanta::ecs::gui
