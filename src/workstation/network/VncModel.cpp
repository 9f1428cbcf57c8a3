#include "workstation/network/VncModel.h"

#include "core/App.h"
#include "workstation/ExternalDevices.h"

#include <QDBusServiceWatcher>

namespace qorvanta::ecs::gui {
namespace {

constexpr int kMaxMessages = 127;

} // namespace

VncModel::VncModel(QObject *parent)
    : QObject(parent), m_service("com.qorvanta.ZKVNC", "/", "com.qorvanta.ZKVNC.Manager")
{
    onMessage(tr("Connecting to the service..."));
    const QDBusServiceWatcher *watcher = m_service.createWatcher(this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &VncModel::onRegistered);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &VncModel::onUnregistered);
    m_service.subscribe("changed", this, SLOT(refresh()));
    m_service.subscribe("message", this, SLOT(onMessage(QString)));
    onRegistered();
}

bool VncModel::getFwEnableState() const
{
    using enum FirewallStatus;
    return m_state.firewall == Enabled || m_state.firewall == Unknown || m_state.firewall == NotInstalled;
}

QString VncModel::getFwStatus() const
{
    const QStringList texts = {tr("Enable"), tr("Broken"), tr("Disable"), tr("Unknown"), tr("Not installed")};
    return texts.value(static_cast<int>(m_state.firewall));
}

QString VncModel::tunStatus(TunnelStatus status)
{
    const QStringList texts = {tr("Closed"), tr("Broken"), tr("Open"), tr("Not installed")};
    return texts.value(static_cast<int>(status));
}

void VncModel::refresh()
{
    if (!m_service.isValid())
        return;
    m_state = {
        .vnc = static_cast<TunnelStatus>(m_service.read("vnc_tunnel_status").toInt()),
        .ssh = static_cast<TunnelStatus>(m_service.read("ssh_tunnel_status").toInt()),
        .firewall = static_cast<FirewallStatus>(m_service.read("fw_status").toInt()),
        .host = m_service.read("host").toString(),
        .port = m_service.read("port").toInt(),
        .sshPort = m_service.read("ssh_tunnel_port").toInt(),
        .login = m_service.read("login").toString(),
    };
    reportConnections();
    emit changed();
}

void VncModel::reportConnections() const
{
    auto *devices = app().GetExternalDevices();
    if (!devices)
        return;
    const std::pair<const char *, bool> ways[] = {
        {"VNC", getVncCloseState()}, {"SSH", getSshCloseState()}, {"FW", getFwEnableState()}};
    for (const auto &[name, isClosed] : ways) {
        if (isClosed)
            devices->externalConnectionClosed(name);
        else
            devices->externalConnectionOpened(name);
    }
}

void VncModel::onRegistered()
{
    if (!m_service.isValid())
        return;
    onMessage(tr("Connected to the service"));
    refresh();
}

void VncModel::onUnregistered()
{
    m_state = State();
    onMessage(tr("Disconnected from service"));
}

void VncModel::onMessage(const QString &m)
{
    m_messages << m;
    if (m_messages.size() > kMaxMessages)
        m_messages.removeFirst();
    emit changed();
}

} // namespace qorvanta::ecs::gui
