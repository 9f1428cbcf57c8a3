#pragma once

#include <QObject>

#include <vector>

class QQmlContext;

namespace qorvanta::ecs {

class IAppMode;

/// Switches between the chart mode and the radar mode, and remembers the choice. GUI thread.
class AppModeManager : public QObject
{
    Q_OBJECT

public:
    enum AppModeEnum : int { ECS, Radar };
    Q_ENUM(AppModeEnum)

    explicit AppModeManager(QObject *parent = nullptr);

    bool initialize(QQmlContext *context);

    Q_INVOKABLE bool activateMode(AppModeEnum mode);
    Q_INVOKABLE AppModeEnum mode() const { return m_mode; }
    /// Null for the chart mode, which is what remains when no other is active.
    IAppMode *getManager(AppModeEnum mode) const;

signals:
    void appModeChanged(AppModeEnum mode);

private:
    std::vector<IAppMode *> m_modes;
    AppModeEnum m_mode = ECS;
};

} // namespace qorvanta::ecs
