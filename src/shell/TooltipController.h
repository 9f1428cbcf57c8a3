// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// Adds nothing to QObject but a constructor that passes on the parent.
class TooltipController : public QObject
{
    Q_OBJECT

public:
    explicit TooltipController(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
