#include "host/sensors/ports/StreamPorts.h"

#include <QNetworkDatagram>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace host {

namespace {

constexpr std::size_t kMaxUdpSenders = 64;
constexpr qint64 kMaxUnsentBytes = 64 * 1024;
constexpr qint64 kConnectTimeoutMs = 10'000;
constexpr int kKeepAliveSeconds = 2;
/// The ports share one thread: a flood on one is read a share at a time, so that the others are read in between.
constexpr int kMostDatagramsAtOnce = 256;
/// What a stream holds for us between two reads. The system is asked to hold no more than that either: a source that
/// sends faster than the sentences can be read then waits, where it can send the newest next, rather than queueing
/// seconds of sentences in front of it. It is read in pieces this large, as each wakeup of the ports' thread costs
/// more than the lines it brings; a flood is read at many times this size a second, so it holds a few milliseconds.
constexpr qint64 kReadBufferBytes = 64 * 1024;
/// What the system may hold of a UDP port's datagrams while the ports' thread is busy: a sender on UDP cannot be made
/// to wait, so a multiplexer's burst must fit, or the system drops it unseen; much more would keep a flood's newest fix
/// waiting behind it. The system may grant less.
constexpr int kUdpReceiveBufferBytes = 1024 * 1024;

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

/// Many senders put one sentence into each datagram and leave out the line end.
bool endsWithChecksum(const QByteArray &bytes)
{
    return bytes.size() >= 3 && bytes[bytes.size() - 3] == '*';
}

} // namespace

UdpListener::UdpListener(int port) : m_port(quint16(port))
{
    connect(&m_socket, &QUdpSocket::readyRead, this, &UdpListener::readDatagrams);
}

void UdpListener::ensureOpen()
{
    if (m_socket.state() != QAbstractSocket::BoundState) {
        const bool isBound = m_socket.bind(QHostAddress::Any, m_port, QUdpSocket::ShareAddress);
        if (isBound)
            m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kUdpReceiveBufferBytes);
        setStatus(isBound ? QString() : m_socket.errorString());
    }
}

void UdpListener::readDatagrams()
{
    // A sender on UDP cannot be made to wait: what the window cannot take, the owner thins.
    const auto onLine = [this](std::string_view line) { listener().onLine(line, {}); };
    // What is left is announced again once the other ports have had their turn.
    for (int read = 0; read < kMostDatagramsAtOnce && m_socket.hasPendingDatagrams(); ++read) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        if (m_splitters.size() > kMaxUdpSenders)
            m_splitters.clear();
        LineSplitter &splitter =
            m_splitters[datagram.senderAddress().toString() + ':' + QString::number(datagram.senderPort())];
        splitter.append(view(datagram.data()), onLine);
        if (endsWithChecksum(datagram.data()))
            splitter.append("\n", onLine);
    }
}

bool UdpSender::write(const Message &message)
{
    return m_socket.writeDatagram(QByteArray::fromStdString(message.data), m_address, m_port) > 0;
}

void StreamPort::readLines(QIODevice &device)
{
    const auto onLine = [this](std::string_view line) { listener().onLine(line, {}); };
    // All that has come at once, since a flood must cost little more than splitting its lines.
    while (device.bytesAvailable() > 0) {
        const QByteArray piece = device.read(kReadBufferBytes);
        if (piece.isEmpty())
            break;
        m_splitter.append(view(piece), onLine);
    }
}

bool StreamPort::writeSentence(QIODevice &device, const Message &message)
{
    return device.isOpen() && device.bytesToWrite() < kMaxUnsentBytes &&
           device.write(QByteArray::fromStdString(message.data)) > 0;
}

TcpPort::TcpPort(QString host, int port) : m_host(std::move(host)), m_port(quint16(port))
{
    m_socket.setReadBufferSize(kReadBufferBytes);
    connect(&m_socket, &QTcpSocket::connected, this, &TcpPort::onConnected);
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] { readLines(m_socket); });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] { setStatus(m_socket.errorString()); });
}

TcpPort::~TcpPort()
{
    m_socket.disconnect(this);
}

bool TcpPort::write(const Message &message)
{
    return m_socket.state() == QAbstractSocket::ConnectedState && writeSentence(m_socket, message);
}

void TcpPort::ensureOpen()
{
    const bool isStillTrying =
        m_socket.state() != QAbstractSocket::UnconnectedState && !m_sinceAttempt.hasExpired(kConnectTimeoutMs);
    if (m_socket.state() == QAbstractSocket::ConnectedState || isStillTrying)
        return;
    m_socket.abort();
    m_sinceAttempt.start();
    m_socket.connectToHost(m_host, m_port);
}

void TcpPort::onConnected()
{
    // A gateway that loses power closes nothing; without probes the dead connection would be kept for ever.
    m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, int(kReadBufferBytes));
    for (const int option : {TCP_KEEPIDLE, TCP_KEEPINTVL})
        setsockopt(int(m_socket.socketDescriptor()), IPPROTO_TCP, option, &kKeepAliveSeconds, sizeof kKeepAliveSeconds);
    forgetPartialLine();
    setStatus({});
}

SerialPort::SerialPort(const QString &device, int baudRate) : m_serial(device)
{
    m_serial.setBaudRate(baudRate);
    m_serial.setReadBufferSize(kReadBufferBytes);
    connect(&m_serial, &QSerialPort::readyRead, this, [this] { readLines(m_serial); });
    connect(&m_serial, &QSerialPort::errorOccurred, this, &SerialPort::onError);
}

SerialPort::~SerialPort()
{
    m_serial.disconnect(this);
}

void SerialPort::ensureOpen()
{
    if (m_serial.isOpen())
        return;
    forgetPartialLine();
    setStatus(m_serial.open(QIODevice::ReadWrite) ? QString() : m_serial.errorString());
}

void SerialPort::onError(QSerialPort::SerialPortError error)
{
    const bool isGone =
        error == QSerialPort::ResourceError || error == QSerialPort::ReadError || error == QSerialPort::WriteError;
    if (!isGone || !m_serial.isOpen())
        return;
    setStatus(m_serial.errorString());
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_serial.isOpen())
                m_serial.close();
        },
        Qt::QueuedConnection);
}

} // namespace host
