// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::vessel {

class Targets : public QObject
{
    Q_OBJECT

public:
    explicit Targets(QObject *parent = nullptr) : QObject(parent) {}
    void selectTarget(std::nullptr_t) {}

signals:
    void setAISActivateVisible(bool activate, int x, int y, int foid, bool visible);
    void targetSelected(int type, int foid);
};

} // namespace qorvanta::ecs::vessel
