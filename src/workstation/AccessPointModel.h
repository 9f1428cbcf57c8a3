// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// A QObject owned by its parent, if given one; initialize() changes nothing.
class AccessPointModel : public QObject
{
    Q_OBJECT

public:
    explicit AccessPointModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
