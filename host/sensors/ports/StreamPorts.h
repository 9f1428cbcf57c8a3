#pragma once

#include "host/sensors/Sentence.h"
#include "host/sensors/ports/Port.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QUdpSocket>

#include <map>
#include <memory>

struct msghdr;

namespace host {

/// Receives the datagrams sent or broadcast to a port. A multiplexer may send a second's sentences in a burst that no
/// sender can be made to wait for: the system is asked to hold such a burst, the port reads many datagrams with each
/// call, and what the system had to drop all the same is counted.
class UdpListener : public Port
{
public:
    explicit UdpListener(int port);
    ~UdpListener() override;

private:
    void ensureOpen() override;
    void readDatagrams();
    /// Reports what the system dropped since the last datagram, by the count that came with this one.
    void countDrops(msghdr &header);
    /// The count of drops that the system gives, since the socket was opened.
    void noteSystemDrops(std::uint32_t drops);

    const quint16 m_port;
    int m_descriptor = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::uint32_t m_systemDrops = 0; ///< as the system counts them for the socket, since it was opened
    /// By sender, so that the halves of a split sentence are never joined with another's.
    std::map<std::string, LineSplitter> m_splitters;
};

class UdpSender : public Port
{
public:
    UdpSender(const QString &address, int port) : m_address(address), m_port(quint16(port)) {}

    bool write(const Message &message) override;

private:
    void ensureOpen() override {}

    const QHostAddress m_address;
    const quint16 m_port;
    QUdpSocket m_socket;
};

/// Reads and writes sentences on a byte stream. It reads all that comes as it comes, so that nothing waits in the
/// device or the system behind what was sent before it: what the window cannot take, its owner thins.
class StreamPort : public Port
{
protected:
    void readLines(QIODevice &device);
    /// Drops the half of a sentence that an earlier connection left.
    void forgetPartialLine() { m_splitter = {}; }
    static bool writeSentence(QIODevice &device, const Message &message);

private:
    LineSplitter m_splitter;
};

/// A client of a server that sends sentences.
class TcpPort : public StreamPort
{
public:
    TcpPort(QString host, int port);
    ~TcpPort() override;

    bool write(const Message &message) override;

private:
    void ensureOpen() override;
    void onConnected();

    const QString m_host;
    const quint16 m_port;
    QElapsedTimer m_sinceAttempt;
    QTcpSocket m_socket;
};

class SerialPort : public StreamPort
{
public:
    SerialPort(const QString &device, int baudRate);
    ~SerialPort() override;

    bool write(const Message &message) override { return writeSentence(m_serial, message); }

private:
    void ensureOpen() override;
    void onError(QSerialPort::SerialPortError error);

    QSerialPort m_serial;
};

} // namespace host
