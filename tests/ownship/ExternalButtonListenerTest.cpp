/*
 * Sends datagrams to a listener on a local port and checks the texts it signals, including an
 * empty one and one of 25 letters cut to 20.
 */
#include "ownship/sensors/ExternalButtonListener.h"
#include "support/TestSupport.h"

#include <QUdpSocket>

namespace {

TEST(ExternalButtonListener, PassesEachDatagramOnCutToTwentyBytes)
{
    QUdpSocket socket;
    ASSERT_TRUE(socket.bind());
    const quint16 port = socket.localPort();
    // Binding found a free port. It must be given up before the listener can take it, and a second
    // listener on it then throws.
    socket.close();

    ExternalButtonListener listener(nullptr, port);
    EXPECT_THROW(ExternalButtonListener(nullptr, port), boost::system::system_error);

    QStringList texts;
    QObject::connect(&listener, &ExternalButtonListener::receivedSignal, &socket,
                     [&texts](const QString &text) { texts << text; });
    for (const char *datagram : {"MARK", "", "abcdefghijklmnopqrstuvwxy"})
        socket.writeDatagram(datagram, qstrlen(datagram), QHostAddress::LocalHost, port);

    ASSERT_TRUE(test::waitFor([&texts] { return texts.size() == 3; }));
    EXPECT_THAT(texts, testing::ElementsAre("MARK", "", "abcdefghijklmnopqrst"));
}

} // namespace
