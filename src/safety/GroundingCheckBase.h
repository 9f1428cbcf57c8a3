// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs {

class GroundingCheckBase : public QObject
{
    Q_OBJECT

public:
    explicit GroundingCheckBase(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    void shutdown() {}
};

} // namespace qorvanta::ecs
