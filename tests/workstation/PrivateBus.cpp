#include "PrivateBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace test {
namespace {

bool isRegistered(const QString &service)
{
    return QDBusConnection::systemBus().interface()->isServiceRegistered(service);
}

/// Qt connects to the system bus once, so the bus has to outlive all tests.
class PrivateBus : public testing::Environment
{
public:
    void SetUp() override
    {
        m_daemon = std::make_unique<QProcess>();
        // With setpriv the bus, and with it every stand-in, also ends when this program crashes.
        m_daemon->start("setpriv", {"--pdeathsig", "TERM", "dbus-daemon", "--session", "--nofork", "--print-address"});
        ASSERT_TRUE(m_daemon->waitForReadyRead(kPatienceMs));
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_daemon->readLine().trimmed());
        m_network = std::make_unique<StandIn>("org.freedesktop.NetworkManager", "network.py");
    }

    void TearDown() override
    {
        m_network.reset();
        m_daemon->terminate();
        m_daemon->waitForFinished();
        m_daemon.reset();
    }

private:
    std::unique_ptr<QProcess> m_daemon;
    std::unique_ptr<StandIn> m_network;
};

// Registered during static initialisation, so before the tests run. Googletest takes ownership of
// the object.
const auto *const kBus = testing::AddGlobalTestEnvironment(new PrivateBus);

} // namespace

StandIn::StandIn(const QString &service, const QString &templateName) : m_service(service)
{
    const QString source =
        templateName.endsWith(".py") ? sourcePath("tests/workstation/standins/" + templateName) : templateName;
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -B Python leaves no compiled files beside the sources.
    m_process.start("/usr/bin/python3", {"-B", "-m", "dbusmock", "--system", "--template", source});
    // The name on the bus is the sign that the service can be called.
    if (!waitFor([this] { return isRegistered(m_service); }))
        throw std::runtime_error("no stand-in for " + service.toStdString());
}

StandIn::~StandIn()
{
    // Waiting for the end frees the name for a successor.
    m_process.terminate();
    m_process.waitForFinished();
}

QDBusMessage StandIn::call(const QString &path, const QString &interface, const QString &method,
                           const QVariantList &arguments) const
{
    QDBusMessage request = QDBusMessage::createMethodCall(m_service, path, interface, method);
    request.setArguments(arguments);
    const QDBusMessage reply = QDBusConnection::systemBus().call(request);
    // A failed call marks the test as failed but still returns the error reply.
    EXPECT_EQ(reply.errorMessage(), "") << qPrintable(method);
    return reply;
}

void openSettings(Harness &h, const QString &node)
{
    qorvanta::ecs::app().GetGui()->setIsAdminPrivilegesEnabled(true);
    // `node` goes into a quoted script string, so it must not contain an apostrophe.
    h.evaluate("sdkView.showBasementWidget('Settings', true); SettingsModel.changeNode('" + node + "')");
}

void choose(Harness &h, const QString &box, const QString &entry)
{
    h.click(box);
    h.clickText(entry);
}

} // namespace test
