#pragma once

#include "host/framework/Service.h"

#include <QUdpSocket>

namespace host {

/// The bridge console's push buttons (brightness, power), which send one datagram per press. Each becomes an
/// external-button event with the datagram's text.
class ButtonConsole : public Service
{
public:
    /// Null unless the options name a port.
    static std::shared_ptr<Service> create(Context &context);

    ButtonConsole(Context &context, quint16 port);

private:
    void readPresses();

    QUdpSocket m_socket;
};

} // namespace host
