// SKELETON
#pragma once

#include "platform/alerts/IAlertsManager.h"
#include <QObject>

namespace qorvanta::ecs::gui {

class AlertModel : public QObject
{
    Q_OBJECT

public:
    explicit AlertModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void onAlertsChanged(const bam::AlertEventInfo &) {}

public:
    Q_INVOKABLE void clearHighlightHazard() {}
};

} // namespace qorvanta::ecs::gui
