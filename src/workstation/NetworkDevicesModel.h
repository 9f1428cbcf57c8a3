// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// Derives from QObject directly, so it offers no rows to a view.
class NetworkDevicesModel : public QObject
{
    Q_OBJECT

public:
    explicit NetworkDevicesModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
