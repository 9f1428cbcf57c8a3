/*
 * Turns an address into the matching kind of port, starts it with its retry timer, and passes
 * changes of its status on to the owner.
 */
#include "host/sensors/ports/Port.h"

#include "host/sensors/ports/FolderPorts.h"
#include "host/sensors/ports/ReplayPort.h"
#include "host/sensors/ports/StreamPorts.h"

namespace host {

namespace {

constexpr int kRetryMs = 1000;

std::unique_ptr<Port> makePort(const PortAddress &address, const Port::Station &station)
{
    switch (address.kind) {
    case PortAddress::Kind::UdpListen: return std::make_unique<UdpListener>(address.number);
    case PortAddress::Kind::UdpSend: return std::make_unique<UdpSender>(address.place, address.number);
    case PortAddress::Kind::Tcp: return std::make_unique<TcpPort>(address.place, address.number);
    case PortAddress::Kind::Serial: return std::make_unique<SerialPort>(address.place, address.number);
    case PortAddress::Kind::Replay: return std::make_unique<ReplayPort>(address.place);
    case PortAddress::Kind::Folder: return std::make_unique<FolderOutput>(address.place);
    case PortAddress::Kind::Exchange: return std::make_unique<ExchangePort>(address.place, station);
    }
    Q_UNREACHABLE();
}

} // namespace

void Port::open(const PortAddress &address, const Station &station, Listener listener, QObject *parent,
                const QString &name)
{
    // The parent deletes the port from here on, so the smart pointer lets go of it.
    Port *port = makePort(address, station).release();
    port->setParent(parent);
    port->setObjectName(name);
    // Set before `ensureOpen`, which may already report a status or deliver waiting letters
    // through it.
    port->m_listener = std::move(listener);
    port->ensureOpen();
    port->startTimer(kRetryMs);
}

void Port::setStatus(const QString &problem)
{
    // `m_problem` starts without a value, so even a first empty status is reported; after that,
    // the same problem found at each retry stays silent.
    if (std::exchange(m_problem, problem) != problem)
        m_listener.onStatus(problem);
}

} // namespace host
