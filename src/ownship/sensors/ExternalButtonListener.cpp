/*
 * Keeps one asynchronous receive pending on a private io_context: the handler emits the datagram
 * as text, then arms the next receive, so the single buffer is never filled while it is being
 * read.
 */
#include "ownship/sensors/ExternalButtonListener.h"

#include <sys/prctl.h>

using boost::asio::ip::udp;

ExternalButtonListener::ExternalButtonListener(QObject *parent, int port)
    : QObject(parent), m_socket(m_context, udp::endpoint(udp::v4(), static_cast<unsigned short>(port)))
{
    // Armed before the thread starts, because run() returns at once when the context has no work.
    start_receive();
    m_thread = std::thread(&ExternalButtonListener::start, this);
}

ExternalButtonListener::~ExternalButtonListener()
{
    m_context.stop();
    m_thread.join();
}

void ExternalButtonListener::start()
{
    prctl(PR_SET_NAME, "Ext btn Listener");
    m_context.run();
}

void ExternalButtonListener::start_receive()
{
    m_socket.async_receive_from(boost::asio::buffer(m_buffer), m_sender,
                                [this](const auto &error, std::size_t bytes) { handle_receive(error, bytes); });
}

void ExternalButtonListener::handle_receive(const boost::system::error_code &error, std::size_t bytes)
{
    // Returning here arms no further receive, so run() is out of work and the thread ends.
    if (error && error != boost::asio::error::message_size)
        return;
    emit receivedSignal(QString::fromUtf8(m_buffer.data(), int(bytes)));
    start_receive();
}
