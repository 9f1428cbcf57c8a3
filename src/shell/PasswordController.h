// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class PasswordController : public QObject
{
    Q_OBJECT

public:
    explicit PasswordController(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
