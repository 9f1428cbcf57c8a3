// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::settings {

class EchoSettings : public QObject
{
    Q_OBJECT

public:
    explicit EchoSettings(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::settings
