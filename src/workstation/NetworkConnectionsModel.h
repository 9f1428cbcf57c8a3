// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// Has no state, signals or properties of its own, and calling `initialize` has no effect.
class NetworkConnectionsModel : public QObject
{
    Q_OBJECT

public:
    explicit NetworkConnectionsModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
