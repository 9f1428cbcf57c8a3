#include "host/sensors/ButtonConsole.h"

#include <QNetworkDatagram>

namespace host {
namespace {

// A console's texts are short; longer datagrams are cut, as the hardware's own listener does.
constexpr int kLongestPress = 20;

} // namespace

std::shared_ptr<Service> ButtonConsole::create(Context &context)
{
    const int port = context.options().buttonsPort;
    return port > 0 ? std::make_shared<ButtonConsole>(context, quint16(port)) : nullptr;
}

ButtonConsole::ButtonConsole(Context &context, quint16 port) : Service(context)
{
    if (!m_socket.bind(QHostAddress::Any, port, QUdpSocket::ShareAddress))
        throw StartError(QStringLiteral("--buttons udp:%1: %2").arg(port).arg(m_socket.errorString()));
    connect(&m_socket, &QUdpSocket::readyRead, this, &ButtonConsole::readPresses);
}

void ButtonConsole::readPresses()
{
    while (m_socket.hasPendingDatagrams()) {
        // So that a press typed with echo still counts.
        const QByteArray text = m_socket.receiveDatagram().data().left(kLongestPress).trimmed();
        if (!text.isEmpty())
            post(Events::ExternalButton, text.toStdString());
    }
}

} // namespace host
