// SKELETON
#pragma once

#include <QObject>
#include <QQmlContext>

namespace qorvanta::ecs {

class AppModeManager : public QObject
{
    Q_OBJECT

public:
    explicit AppModeManager(QObject *parent = nullptr) : QObject(parent) {}
    bool initialize(QQmlContext *) { return true; }
};

} // namespace qorvanta::ecs
