// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class VirtualKeyboardModel : public QObject
{
    Q_OBJECT

public:
    explicit VirtualKeyboardModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
