// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs {

class Routes : public QObject
{
    Q_OBJECT

public:
    explicit Routes(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void resetAllRoutesCheckStatus() {}
};

} // namespace qorvanta::ecs
