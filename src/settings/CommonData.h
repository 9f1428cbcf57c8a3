// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::settings {

class CommonData : public QObject
{
    Q_OBJECT

public:
    explicit CommonData(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::settings
