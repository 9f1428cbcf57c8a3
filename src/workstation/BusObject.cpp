/*
 * Sends blocking method calls to one D-Bus object and unpacks the replies. Property access,
 * introspection and plain calls all pass through request(), which sets the time limit; signals and
 * service watching go to the system bus connection directly.
 */
#include "workstation/BusObject.h"

#include <QDBusConnection>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace qorvanta::ecs {
namespace {

// The chart stands still while a request waits, so the bus's own 25 seconds are too long.
constexpr int kTimeoutMs = 3000;
constexpr const char *kProperties = "org.freedesktop.DBus.Properties";

} // namespace

BusObject::BusObject(QString service, QString path, QString interface)
    : m_service(std::move(service)), m_path(std::move(path)), m_interface(std::move(interface))
{}

bool BusObject::isBusConnected()
{
    return QDBusConnection::systemBus().isConnected();
}

// Any error reply, a timeout included, counts as not answering, so this can block for up to three
// seconds.
bool BusObject::isValid() const
{
    return request("org.freedesktop.DBus.Introspectable", "Introspect").type() == QDBusMessage::ReplyMessage;
}

QVariant BusObject::read(const QString &property) const
{
    const QDBusReply<QVariant> reply = request(kProperties, "Get", {m_interface, property});
    return reply.isValid() ? reply.value() : QVariant();
}

void BusObject::write(const QString &property, const QVariant &value) const
{
    // Set expects its third argument as a D-Bus variant. Without the QDBusVariant wrapper a bool
    // would be sent as a bare bool, and the signature would not match.
    request(kProperties, "Set", {m_interface, property, QVariant::fromValue(QDBusVariant(value))});
}

QDBusMessage BusObject::call(const QString &method) const
{
    return request(m_interface, method);
}

void BusObject::subscribe(const QString &signal, QObject *receiver, const char *slot) const
{
    QDBusConnection::systemBus().connect(m_service, m_path, m_interface, signal, receiver, slot);
}

QDBusServiceWatcher *BusObject::createWatcher(QObject *parent) const
{
    const auto mode = QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration;
    return new QDBusServiceWatcher(m_service, QDBusConnection::systemBus(), mode, parent);
}

QDBusMessage BusObject::request(const QString &interface, const QString &method, const QVariantList &arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_service, m_path, interface, method);
    message.setArguments(arguments);
    // QDBus::Block runs no event loop, so no slot of this thread can run in the middle of a
    // request.
    return QDBusConnection::systemBus().call(message, QDBus::Block, kTimeoutMs);
}

} // namespace qorvanta::ecs
