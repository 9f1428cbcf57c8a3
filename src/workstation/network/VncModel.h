#pragma once

#include "workstation/BusObject.h"

#include <QObject>
#include <QStringList>

namespace qorvanta::ecs::gui {

/// The client of the remote-access service: its tunnels, its firewall and the server they lead to. The getters give
/// what was last read; a change comes back through the service's own signal. GUI thread.
class VncModel : public QObject
{
    Q_OBJECT

public:
    explicit VncModel(QObject *parent = nullptr);

    Q_INVOKABLE void toggleVnc() { m_service.call(getVncCloseState() ? "openVncTunnel" : "closeVncTunnel"); }
    Q_INVOKABLE void toggleSsh() { m_service.call(getSshCloseState() ? "openSshTunnel" : "closeSshTunnel"); }
    Q_INVOKABLE void toggleFw() { m_service.call(getFwEnableState() ? "disableUfw" : "enableUfw"); }
    Q_INVOKABLE void appendExcludeFw() { m_service.call("appendUfwExclude"); }
    Q_INVOKABLE void restartFw() { m_service.call("restartUfw"); }

    Q_INVOKABLE bool getVncCloseState() const { return m_state.vnc == TunnelStatus::Closed; }
    Q_INVOKABLE bool getSshCloseState() const { return m_state.ssh == TunnelStatus::Closed; }
    /// A firewall that is unknown or not installed counts as enabled.
    Q_INVOKABLE bool getFwEnableState() const;
    Q_INVOKABLE QString getVcnTunnelStatus() const { return tunStatus(m_state.vnc); }
    Q_INVOKABLE QString getSshTunnelStatus() const { return tunStatus(m_state.ssh); }
    Q_INVOKABLE QString getFwStatus() const;

    Q_INVOKABLE QString getHost() const { return m_state.host; }
    Q_INVOKABLE int getPort() const { return m_state.port; }
    Q_INVOKABLE int getSshPort() const { return m_state.sshPort; }
    Q_INVOKABLE QString getLogin() const { return m_state.login; }
    Q_INVOKABLE void setHost(const QString &host) { m_service.write("host", host); }
    Q_INVOKABLE void setPort(int port) { m_service.write("port", port); }
    Q_INVOKABLE void setSshPort(int port) { m_service.write("ssh_tunnel_port", port); }
    Q_INVOKABLE void setLogin(const QString &login) { m_service.write("login", login); }

    /// Oldest first.
    Q_INVOKABLE QStringList getMessages() const { return m_messages; }

public slots:
    void refresh();

signals:
    void changed();

private slots:
    void onRegistered();
    void onUnregistered();
    void onMessage(const QString &m);

private:
    enum class TunnelStatus { Closed, Broken, Open, NotInstalled };
    enum class FirewallStatus { Enabled, Broken, Disabled, Unknown, NotInstalled };

    struct State {
        TunnelStatus vnc = TunnelStatus::Closed;
        TunnelStatus ssh = TunnelStatus::Closed;
        FirewallStatus firewall = FirewallStatus::Unknown;
        QString host = "192.0.2.1"; // reserved for documentation, so it leads to nobody
        int port = 22;
        int sshPort = 2222;
        QString login = "assistant";
    };

    static QString tunStatus(TunnelStatus status);
    void reportConnections() const;

    BusObject m_service;
    State m_state;
    QStringList m_messages;
};

} // namespace qorvanta::ecs::gui
