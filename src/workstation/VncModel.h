// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class VncModel : public QObject
{
    Q_OBJECT

public:
    explicit VncModel(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
