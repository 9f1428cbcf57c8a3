#pragma once

#include "core/TableModel.h"
#include "workstation/network/ConnectionEditForm.h"

namespace qorvanta::ecs::gui {

/// NetworkManager's profiles, without the ports of bonds, by type and name. The rows change only when NetworkManager
/// says so. GUI thread.
class NetworkConnectionsModel : public TableModel<NetworkManager::Connection::Ptr, ConnectionEditForm>
{
    Q_OBJECT
    Q_PROPERTY(bool isServiceAvailable READ isServiceAvailable NOTIFY isServiceAvailableChanged)

public:
    enum Role { TypeRole = Qt::UserRole + 1, NameRole, ActiveStateRole, NeedForActivationRole };

    explicit NetworkConnectionsModel(QObject *parent = nullptr);

    bool initialize();
    bool isServiceAvailable() const;
    /// Null for a row that does not exist.
    NetworkManager::Connection::Ptr getConnection(int row) const;

public slots:
    QString getConnectionUUID(int row) const;
    QString getConnectionName(int row) const;
    void toggleConnection(int row);
    /// With its ports, if it is a bond.
    void deleteConnection(int row);
    QString fillEditConnectionParams(int row) { return readConnection(getConnection(row)); }

    // The first entry is empty, and stands for any device.
    QStringList getAllInterfaces() const;
    QStringList getInterfaces(bool wired) const;

    void onConnectionUpdated();

signals:
    void isServiceAvailableChanged();

private:
    void onConnectionAdded(const QString &path);
    void onConnectionRemoved(const QString &path);
    int rowOf(const QString &path) const;
};

} // namespace qorvanta::ecs::gui
