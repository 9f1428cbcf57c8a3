#include "host/sensors/ports/StreamPorts.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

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
/// What the system is asked to hold of a UDP port's datagrams while the ports' thread is busy: a sender on UDP cannot
/// be made to wait, so a multiplexer's burst must fit, or the system drops it unseen. Each small datagram costs the
/// system some 800 bytes of it, so that a coast feed's burst of 10,000 sentences takes some 8 MB by its count, and the
/// system grants twice what is asked. It grants no more than its limit, and a port asks for no more either.
constexpr int kUdpReceiveBufferBytes = 4 * 1024 * 1024;
constexpr char kUdpReceiveBufferLimit[] = "/proc/sys/net/core/rmem_max";
/// Datagrams read with one call, each into room for the largest there can be.
constexpr unsigned kDatagramsPerRead = 16;
constexpr std::size_t kMostDatagramBytes = 65536;

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

/// What the system lets a socket hold of what comes to it.
int receiveBufferLimit()
{
    QFile limit(kUdpReceiveBufferLimit);
    bool isNumber = false;
    const int bytes = limit.open(QIODevice::ReadOnly) ? limit.readAll().trimmed().toInt(&isNumber) : 0;
    return isNumber && bytes > 0 ? bytes : kUdpReceiveBufferBytes;
}

/// A socket bound to the port on every address, of IPv6 and IPv4 alike where the system has both; -1 and errno when
/// it cannot be bound.
int bindUdp(quint16 port)
{
    constexpr int kYes = 1, kNo = 0;
    int descriptor = ::socket(AF_INET6, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor >= 0) {
        setsockopt(descriptor, IPPROTO_IPV6, IPV6_V6ONLY, &kNo, sizeof kNo);
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &kYes, sizeof kYes);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_port = htons(port);
        address.sin6_addr = in6addr_any;
        if (::bind(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            return descriptor;
        const int error = errno;
        ::close(descriptor);
        if (error != EAFNOSUPPORT && error != EADDRNOTAVAIL) {
            errno = error;
            return -1;
        }
    }
    descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &kYes, sizeof kYes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return descriptor;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return -1;
}

} // namespace

UdpListener::UdpListener(int port) : m_port(quint16(port)) {}

UdpListener::~UdpListener()
{
    m_notifier.reset();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void UdpListener::ensureOpen()
{
    if (m_descriptor >= 0) {
        // What the system dropped after the last datagram that it kept comes with none.
        std::array<std::uint32_t, SK_MEMINFO_VARS> memory{};
        socklen_t size = sizeof memory;
        if (getsockopt(m_descriptor, SOL_SOCKET, SO_MEMINFO, memory.data(), &size) == 0 &&
            size > SK_MEMINFO_DROPS * sizeof(std::uint32_t))
            noteSystemDrops(memory[SK_MEMINFO_DROPS]);
        return;
    }
    m_descriptor = bindUdp(m_port);
    if (m_descriptor < 0) {
        setStatus(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    constexpr int kYes = 1;
    const int bufferBytes = std::min(kUdpReceiveBufferBytes, receiveBufferLimit());
    setsockopt(m_descriptor, SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof bufferBytes);
    setsockopt(m_descriptor, SOL_SOCKET, SO_RXQ_OVFL, &kYes, sizeof kYes);
    m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &UdpListener::readDatagrams);
    setStatus({});
}

void UdpListener::readDatagrams()
{
    // Room for one call's datagrams, made once: a flood must cost little more than splitting its lines.
    struct Slot {
        std::array<char, kMostDatagramBytes> data;
        sockaddr_storage sender;
        alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(std::uint32_t))> control;
    };
    static thread_local std::vector<Slot> s_room(kDatagramsPerRead);
    std::array<mmsghdr, kDatagramsPerRead> headers{};
    std::array<iovec, kDatagramsPerRead> pieces{};

    // A sender on UDP cannot be made to wait: what the window cannot take, the owner thins.
    const auto onLine = [this](std::string_view line) { listener().onLine(line, {}); };
    // What is left is announced again once the other ports have had their turn.
    for (int read = 0; read < kMostDatagramsAtOnce;) {
        for (unsigned i = 0; i < kDatagramsPerRead; ++i) {
            pieces[i] = {s_room[i].data.data(), s_room[i].data.size()};
            headers[i].msg_hdr = msghdr{.msg_name = &s_room[i].sender,
                                        .msg_namelen = sizeof(sockaddr_storage),
                                        .msg_iov = &pieces[i],
                                        .msg_iovlen = 1,
                                        .msg_control = s_room[i].control.data(),
                                        .msg_controllen = s_room[i].control.size(),
                                        .msg_flags = 0};
        }
        const int count = ::recvmmsg(m_descriptor, headers.data(), kDatagramsPerRead, MSG_DONTWAIT, nullptr);
        if (count <= 0)
            return;
        for (int i = 0; i < count; ++i) {
            const msghdr &header = headers[std::size_t(i)].msg_hdr;
            if (m_splitters.size() > kMaxUdpSenders)
                m_splitters.clear();
            LineSplitter &splitter =
                m_splitters[std::string(static_cast<const char *>(header.msg_name), header.msg_namelen)];
            const std::string_view datagram(s_room[std::size_t(i)].data.data(), headers[std::size_t(i)].msg_len);
            splitter.append(datagram, onLine);
            // Many senders put one sentence into each datagram and leave out the line end.
            if (datagram.size() >= 3 && datagram[datagram.size() - 3] == '*')
                splitter.append("\n", onLine);
        }
        countDrops(headers[std::size_t(count - 1)].msg_hdr);
        read += count;
        if (unsigned(count) < kDatagramsPerRead)
            return;
    }
}

void UdpListener::countDrops(msghdr &header)
{
    for (cmsghdr *control = CMSG_FIRSTHDR(&header); control; control = CMSG_NXTHDR(&header, control)) {
        if (control->cmsg_level != SOL_SOCKET || control->cmsg_type != SO_RXQ_OVFL)
            continue;
        std::uint32_t drops = 0;
        std::memcpy(&drops, CMSG_DATA(control), sizeof drops);
        noteSystemDrops(drops);
    }
}

void UdpListener::noteSystemDrops(std::uint32_t drops)
{
    // The count only grows, and wraps.
    const auto newDrops = std::int32_t(drops - m_systemDrops);
    if (newDrops <= 0)
        return;
    m_systemDrops = drops;
    if (listener().onUnread)
        listener().onUnread(std::uint64_t(newDrops));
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
