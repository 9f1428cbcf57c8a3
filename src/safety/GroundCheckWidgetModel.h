// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class GroundCheckWidgetModel : public QObject
{
    Q_OBJECT

public:
    explicit GroundCheckWidgetModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
