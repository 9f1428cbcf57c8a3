#pragma once

#include <QObject>

#include <memory>

namespace qorvanta::ecs::gui {

/// Lets the interface choose how much the host logs, and read along. GUI thread.
class LoggerModel : public QObject
{
    Q_OBJECT

public:
    explicit LoggerModel(QObject *parent = nullptr) : QObject(parent) {}
    ~LoggerModel() override;

    /// From 0, everything, to 5.
    Q_INVOKABLE void setLoggerSeverity(int severity);
    Q_INVOKABLE void watchSystemlog();
    Q_INVOKABLE void stopWatchingSystemlog();
    Q_INVOKABLE bool isWatching() const { return m_sink != nullptr; }

signals:
    /// While watching.
    void lineLogged(int severity, QString text);

private:
    class Sink;

    std::shared_ptr<Sink> m_sink;
};

} // namespace qorvanta::ecs::gui
