// SKELETON
#pragma once

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

namespace qorvanta::ecs {

class AppModeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRadarModeOn READ isRadarModeOn CONSTANT)

public:
    explicit AppModeManager(QObject *parent = nullptr) : QObject(parent) {}
    QObject *getManager(int) const { return nullptr; }
    bool activateMode(int) { return true; }
    bool initialize(QQmlContext *context)
    {
        qmlRegisterUncreatableType<AppModeManager>("qrv.app", 1, 0, "AppModes", {});
        context->setContextProperty("AppModeManager", this);
        context->setContextProperty("RadarModeMng", this);
        return true;
    }

public:
    enum AppModeEnum { ECS, Radar };
    Q_ENUM(AppModeEnum)
    Q_INVOKABLE AppModeEnum mode() const { return ECS; }
    bool isRadarModeOn() const { return false; }

signals:
    void appModeChanged(AppModeEnum mode);
};

} // namespace qorvanta::ecs
