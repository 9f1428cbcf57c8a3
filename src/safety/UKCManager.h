// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs {

class UKCManager : public QObject
{
    Q_OBJECT

public:
    explicit UKCManager(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs
