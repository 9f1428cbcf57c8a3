// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class MarkersModel : public QObject
{
    Q_OBJECT

public:
    explicit MarkersModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
