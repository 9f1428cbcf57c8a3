// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// Holds no state; initialize has no effect, however often it is called.
class DeadReconingModel : public QObject
{
    Q_OBJECT

public:
    explicit DeadReconingModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
