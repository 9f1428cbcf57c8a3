// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class WindModelController : public QObject
{
    Q_OBJECT

public:
    // Only the second argument becomes the owner; neither has a default, so both must be given.
    WindModelController(QObject *, QObject *parent) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
