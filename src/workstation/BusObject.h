#pragma once

#include <QDBusMessage>
#include <QString>
#include <QVariant>

class QDBusServiceWatcher;
class QObject;

namespace qorvanta::ecs {

/// One interface of one object of a service on the system bus. Unlike QDBusInterface it keeps no description of the
/// object, so it also serves a service that starts later. Every request waits for its answer, but not for long.
class BusObject
{
public:
    BusObject(QString service, QString path, QString interface);

    static bool isBusConnected();

    /// Whether the service answers now.
    bool isValid() const;
    /// Invalid when it cannot be read.
    QVariant read(const QString &property) const;
    void write(const QString &property, const QVariant &value) const;
    QDBusMessage call(const QString &method) const;

    /// `slot` is in the form of SLOT(). Subscribing again changes nothing.
    void subscribe(const QString &signal, QObject *receiver, const char *slot) const;
    /// Reports the coming and going of the service.
    QDBusServiceWatcher *createWatcher(QObject *parent) const;

private:
    QDBusMessage request(const QString &interface, const QString &method, const QVariantList &arguments = {}) const;

    QString m_service;
    QString m_path;
    QString m_interface;
};

} // namespace qorvanta::ecs
