// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class SystemStatusModel : public QObject
{
    Q_OBJECT

public:
    explicit SystemStatusModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void alertsChanged() {}
};

} // namespace qorvanta::ecs::gui
