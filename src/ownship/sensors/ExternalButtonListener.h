#pragma once

#include <utility> // Boost.Asio 1.74 uses std::exchange without including it.

#include <QObject>
#include <QString>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <array>
#include <thread>

/// Turns the UDP datagrams of external push buttons into signals, which it emits on a thread of its own.
/// It listens from its construction until its destruction or the first receive error.
class ExternalButtonListener : public QObject
{
    Q_OBJECT

public:
    /// Throws boost::system::system_error when the port cannot be bound.
    ExternalButtonListener(QObject *parent, int port);
    /// Waits for the listener's thread, so it must not be called from a directly connected slot.
    ~ExternalButtonListener() override;

signals:
    void receivedSignal(QString signal);

private:
    static constexpr std::size_t kMaxDatagramBytes = 20;

    void start();
    void start_receive();
    void handle_receive(const boost::system::error_code &error, std::size_t bytes);

    boost::asio::io_context m_context;
    boost::asio::ip::udp::socket m_socket;
    boost::asio::ip::udp::endpoint m_sender;
    std::array<char, kMaxDatagramBytes> m_buffer{};
    std::thread m_thread;
};
