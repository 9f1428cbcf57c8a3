#pragma once

#include "support/Harness.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

namespace test {

/// A service on this program's own system bus, played by dbusmock for the length of a scope. The bus has a stand-in
/// NetworkManager from start to end, with the devices eth0, eth1 and wlan0.
class StandIn
{
public:
    /// `templateName` is one of dbusmock's, or a Python file in "standins".
    StandIn(const QString &service, const QString &templateName);
    ~StandIn();

    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const;

private:
    QString m_service;
    QProcess m_process;
};

/// Opens a page of the settings with service privileges.
void openSettings(Harness &h, const QString &node);
/// Picks an entry of a combo box.
void choose(Harness &h, const QString &box, const QString &entry);

} // namespace test

#define ASSERT_EVENTUALLY(condition) ASSERT_TRUE(test::waitFor([&] { return condition; }, test::kPatienceMs / 3))
