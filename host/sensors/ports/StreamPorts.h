#pragma once

#include "host/sensors/Sentence.h"
#include "host/sensors/ports/Port.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QTcpSocket>
#include <QUdpSocket>

#include <map>

namespace host {

/// Receives the datagrams sent or broadcast to a port.
class UdpListener : public Port
{
public:
    explicit UdpListener(int port);

private:
    void ensureOpen() override;
    void readDatagrams();

    const quint16 m_port;
    /// By sender, so that the halves of a split sentence are never joined with another's.
    std::map<QString, LineSplitter> m_splitters;
    QUdpSocket m_socket;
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
