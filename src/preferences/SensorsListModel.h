// SKELETON
#pragma once

#include "platform/sensors/SensorEvents.h"
#include <QObject>

namespace qorvanta::ecs::gui {

class SensorsListModel : public QObject
{
    Q_OBJECT

public:
    explicit SensorsListModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void setDiscrepansy(const sensors::SensorDataDifferenceEvent &) {}
    void portConnectionStatusChanged(const std::string &) {}
};

} // namespace qorvanta::ecs::gui
