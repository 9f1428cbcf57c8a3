#pragma once

#include "platform/support/Notify.h"

#include <NetworkManagerQt/Connection>
#include <QAbstractTableModel>

namespace qorvanta::ecs::gui {

/// The form in which the operator edits one network profile at a time, and its translation to and from
/// NetworkManager's settings. The pages reach it through the list of profiles, whose base it is. GUI thread.
class ConnectionEditForm : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QString editConnectionPath MEMBER m_path NOTIFY editConnectionPathChanged)
    Q_PROPERTY(QString editConnectionName MEMBER m_name NOTIFY editConnectionNameChanged)
    Q_PROPERTY(bool editConnectionAutoConnect MEMBER m_autoConnect NOTIFY editConnectionAutoConnectChanged)
    Q_PROPERTY(int editConnectionAutoConnectPriority MEMBER m_autoConnectPriority NOTIFY
                   editConnectionAutoConnectPriorityChanged)
    Q_PROPERTY(QString editConnectionInterface MEMBER m_interface NOTIFY editConnectionInterfaceChanged)
    Q_PROPERTY(bool editConnectionHidden MEMBER m_hidden NOTIFY editConnectionHiddenChanged)
    Q_PROPERTY(QString editConnectionSsid MEMBER m_ssid NOTIFY editConnectionSsidChanged)
    Q_PROPERTY(int editConnectionSecurityIndex MEMBER m_securityIndex NOTIFY editConnectionSecurityIndexChanged)
    Q_PROPERTY(QString editConnectionPassword MEMBER m_password NOTIFY editConnectionPasswordChanged)
    Q_PROPERTY(int editConnectionIp4MethodIndex MEMBER m_ip4MethodIndex NOTIFY editConnectionIp4MethodIndexChanged)
    Q_PROPERTY(QStringList editConnectionIp4List MEMBER m_ip4List NOTIFY editConnectionIp4ListChanged)
    Q_PROPERTY(QString editConnectionDns MEMBER m_dns NOTIFY editConnectionDnsChanged)
    Q_PROPERTY(QString editConnectionGate MEMBER m_gate NOTIFY editConnectionGateChanged)
    Q_PROPERTY(int editConnectionBondMode MEMBER m_bondMode NOTIFY editConnectionBondModeChanged)
    Q_PROPERTY(int editConnectionBondMonitor MEMBER m_bondMonitor NOTIFY editConnectionBondMonitorChanged)
    Q_PROPERTY(QStringList editConnectionBondSlaveDevList MEMBER m_bondSlaveDevList NOTIFY
                   editConnectionBondSlaveDevListChanged)

    using Form = ConnectionEditForm;
    using SettingsPtr = NetworkManager::ConnectionSettings::Ptr;

public:
    enum Security { NoSecurity, WpaPersonal };
    enum Ip4Method { Dhcp, Static };

    using QAbstractTableModel::QAbstractTableModel;

    /// The settings of a new profile, not yet saved.
    static SettingsPtr makeWifiConnectionSettings(const QString &ssid, const QString &password, bool security,
                                                  bool hidden);
    void deleteSlaveConnections(const QString &masterUuid) const;

    void setEditConnectionPath(const QString &value) { set(m_path, value, &Form::editConnectionPathChanged); }
    void setEditConnectionName(const QString &value) { set(m_name, value, &Form::editConnectionNameChanged); }
    void setEditConnectionAutoConnect(bool value)
    {
        set(m_autoConnect, value, &Form::editConnectionAutoConnectChanged);
    }
    void setEditConnectionAutoConnectPriority(int value)
    {
        set(m_autoConnectPriority, value, &Form::editConnectionAutoConnectPriorityChanged);
    }
    void setEditConnectionInterface(const QString &value)
    {
        set(m_interface, value, &Form::editConnectionInterfaceChanged);
    }
    void setEditConnectionHidden(bool value) { set(m_hidden, value, &Form::editConnectionHiddenChanged); }
    void setEditConnectionSsid(const QString &value) { set(m_ssid, value, &Form::editConnectionSsidChanged); }
    void setEditConnectionSecurityIndex(int value)
    {
        set(m_securityIndex, value, &Form::editConnectionSecurityIndexChanged);
    }
    void setEditConnectionPassword(const QString &value)
    {
        set(m_password, value, &Form::editConnectionPasswordChanged);
    }
    void setEditConnectionIp4MethodIndex(int value)
    {
        set(m_ip4MethodIndex, value, &Form::editConnectionIp4MethodIndexChanged);
    }
    void setEditConnectionIp4List(const QStringList &value)
    {
        set(m_ip4List, value, &Form::editConnectionIp4ListChanged);
    }
    void setEditConnectionDns(const QString &value) { set(m_dns, value, &Form::editConnectionDnsChanged); }
    void setEditConnectionGate(const QString &value) { set(m_gate, value, &Form::editConnectionGateChanged); }
    void setEditConnectionBondMode(int value) { set(m_bondMode, value, &Form::editConnectionBondModeChanged); }
    void setEditConnectionBondMonitor(int value) { set(m_bondMonitor, value, &Form::editConnectionBondMonitorChanged); }
    void setEditConnectionBondSlaveDevList(const QStringList &value)
    {
        set(m_bondSlaveDevList, value, &Form::editConnectionBondSlaveDevListChanged);
    }

public slots:
    /// The kinds that could be created when this was first asked.
    QStringList getCreatedConnectionTypes() const;
    /// Begins a new profile of that kind, and gives its NetworkManager type; empty when there is no such kind.
    QString prepareConnectionParams(int index);
    QStringList getBondModes() const;

    void addIp4Address();
    void removeIp4Address(int index);
    /// Column 0 is the address, any other the netmask.
    void editIp4Address(int row, int column, const QString &value);

    // These save the form.
    void editWiredConnection() const;
    void editWirelessConnection() const;
    void editBondConnection() const;

signals:
    void editConnectionPathChanged(QString value);
    void editConnectionNameChanged(QString value);
    void editConnectionAutoConnectChanged(bool value);
    void editConnectionAutoConnectPriorityChanged(int value);
    void editConnectionInterfaceChanged(QString value);
    void editConnectionHiddenChanged(bool value);
    void editConnectionSsidChanged(QString value);
    void editConnectionSecurityIndexChanged(int value);
    void editConnectionPasswordChanged(QString value);
    void editConnectionIp4MethodIndexChanged(int value);
    void editConnectionIp4ListChanged(QStringList value);
    void editConnectionDnsChanged(QString value);
    void editConnectionGateChanged(QString value);
    void editConnectionBondModeChanged(int value);
    void editConnectionBondMonitorChanged(int value);
    void editConnectionBondSlaveDevListChanged(QStringList value);

protected:
    /// Begins editing that profile, and gives its NetworkManager type; empty when it cannot be read.
    QString readConnection(const NetworkManager::Connection::Ptr &connection);

private:
    template <class T>
    void set(T &field, const T &value, void (Form::*changed)(T))
    {
        support::setAndNotify(this, field, value, changed);
    }

    void initCreatedConnectionTypes() const;
    void readIp4Settings(const SettingsPtr &settings);
    void readWifiSettings(const NetworkManager::Connection::Ptr &connection);
    void readBondSettings(const SettingsPtr &settings);

    SettingsPtr getEditConnectionSettings() const;
    SettingsPtr settingsToSave(NetworkManager::ConnectionSettings::ConnectionType type) const;
    void updateMainSettings(const SettingsPtr &settings) const;
    static void updateWiredSettings(const SettingsPtr &settings);
    void updateWifiSettings(const SettingsPtr &settings) const;
    void updateBondSettings(const SettingsPtr &settings) const;
    void updateIp4Settings(const SettingsPtr &settings) const;
    static void updateIp6Settings(const SettingsPtr &settings);
    bool saveWithAddresses(const SettingsPtr &settings) const;
    bool saveConnectionSettings(const SettingsPtr &settings) const;
    bool createAndSaveConnectionSettings(const SettingsPtr &settings) const;
    void addBondPort(const QString &bondUuid, const QString &port) const;

    bool m_newConnection = false;
    mutable QStringList m_createdConnectionTypes;

    QString m_path; ///< empty for a new connection
    QString m_name;
    bool m_autoConnect = false;
    int m_autoConnectPriority = 0;
    QString m_interface; ///< empty for any device
    bool m_hidden = false;
    QString m_ssid;
    int m_securityIndex = NoSecurity;
    QString m_password;
    int m_ip4MethodIndex = Dhcp;
    QStringList m_ip4List; ///< each "address/netmask"
    QString m_dns;         ///< separated by commas
    QString m_gate;
    int m_bondMode = 0;    ///< position in getBondModes(), or -1
    int m_bondMonitor = 0; ///< milliseconds
    QStringList m_bondSlaveDevList;
};

} // namespace qorvanta::ecs::gui
