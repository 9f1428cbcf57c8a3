#include "workstation/network/ConnectionEditForm.h"

#include "core/Log.h"
#include "workstation/network/NetworkSupport.h"

#include <NetworkManagerQt/BondSetting>
#include <NetworkManagerQt/Ipv4Setting>
#include <NetworkManagerQt/Ipv6Setting>
#include <NetworkManagerQt/Manager>
#include <NetworkManagerQt/Settings>
#include <NetworkManagerQt/WiredSetting>
#include <NetworkManagerQt/WirelessSecuritySetting>
#include <NetworkManagerQt/WirelessSetting>
#include <QRegularExpression>

namespace qorvanta::ecs::gui {
namespace {

using namespace NetworkManager;

const QString kWifi = "Wi-Fi";
const QString kEthernet = "Ethernet";
const QString kBond = "Bond";
const QString kDefaultSsid = "SSID";
const QString kSecurityGroup = "802-11-wireless-security";
const QStringList kBondModes = {"balance-rr", "active-backup", "broadcast", "802.3ad", "balance-tlb", "balance-alb"};
constexpr int kDefaultBondMonitorMs = 100;
constexpr int kRetryForever = 0;

template <class T>
QSharedPointer<T> part(const ConnectionSettings::Ptr &settings, Setting::SettingType type)
{
    return settings->setting(type).dynamicCast<T>();
}

ConnectionSettings::Ptr newSettings(ConnectionSettings::ConnectionType type)
{
    const auto settings = ConnectionSettings::Ptr::create(type);
    settings->setUuid(ConnectionSettings::createNewUuid());
    return settings;
}

/// QHostAddress alone would take leading zeros, which the pages allow, for octal, and a half-typed "1.1" for 1.0.0.1.
QHostAddress parseAddress(QString text)
{
    if (text.count('.') != 3)
        return {};
    static const QRegularExpression leadingZeros(R"(\b0+(?=\d))");
    return QHostAddress(text.remove(leadingZeros));
}

void setNetwork(const ConnectionSettings::Ptr &settings, const QString &ssid, bool hidden)
{
    const auto wifi = part<WirelessSetting>(settings, Setting::Wireless);
    wifi->setSsid(ssid.toUtf8());
    wifi->setHidden(hidden);
    wifi->setPowerSave(WirelessSetting::PowerSaveDisable);
    wifi->setMode(WirelessSetting::Infrastructure);
    wifi->setInitialized(true);
}

void setKey(const ConnectionSettings::Ptr &settings, const QString &key)
{
    part<WirelessSetting>(settings, Setting::Wireless)->setSecurity(kSecurityGroup);
    const auto security = part<WirelessSecuritySetting>(settings, Setting::WirelessSecurity);
    security->setKeyMgmt(WirelessSecuritySetting::WpaPsk);
    security->setAuthAlg(WirelessSecuritySetting::Open);
    security->setPsk(key);
    security->setInitialized(true);
}

} // namespace

ConnectionSettings::Ptr ConnectionEditForm::makeWifiConnectionSettings(const QString &ssid, const QString &password,
                                                                       bool security, bool hidden)
{
    const SettingsPtr settings = newSettings(ConnectionSettings::Wireless);
    settings->setId(ssid.isEmpty() ? tr("New Wi-Fi connection") : ssid);
    settings->setAutoconnect(true);
    settings->setAutoconnectRetries(kRetryForever);

    const auto ip4 = part<Ipv4Setting>(settings, Setting::Ipv4);
    ip4->setMethod(Ipv4Setting::Automatic);
    ip4->setInitialized(true);
    updateIp6Settings(settings);

    setNetwork(settings, ssid.isEmpty() ? kDefaultSsid : ssid, hidden);
    if (security)
        setKey(settings, password);
    return settings;
}

void ConnectionEditForm::deleteSlaveConnections(const QString &masterUuid) const
{
    ECS_TRACE << masterUuid;
    for (const Connection::Ptr &slave : network::slavesOf(masterUuid)) {
        const QString subject = "result remove slave connection '" + slave->name() + "': ";
        network::await(slave->remove(), subject);
    }
}

QStringList ConnectionEditForm::getCreatedConnectionTypes() const
{
    if (m_createdConnectionTypes.isEmpty())
        initCreatedConnectionTypes();
    return m_createdConnectionTypes;
}

void ConnectionEditForm::initCreatedConnectionTypes() const
{
    if (isWirelessEnabled())
        m_createdConnectionTypes << kWifi;
    m_createdConnectionTypes << kEthernet << kBond;
}

QString ConnectionEditForm::prepareConnectionParams(int index)
{
    m_newConnection = true;
    setEditConnectionPath({});
    setEditConnectionIp4MethodIndex(Dhcp);
    setEditConnectionIp4List({});
    setEditConnectionDns({});
    setEditConnectionGate({});
    setEditConnectionPassword({});

    const QString kind = getCreatedConnectionTypes().value(index);
    if (kind.isEmpty())
        return {};
    setEditConnectionAutoConnect(kind != kBond);
    setEditConnectionInterface(kind == kBond ? "bond0" : "");

    if (kind == kWifi) {
        setEditConnectionName(tr("New Wi-Fi connection"));
        setEditConnectionHidden(false);
        setEditConnectionSsid(kDefaultSsid);
        setEditConnectionSecurityIndex(NoSecurity);
        return ConnectionSettings::typeAsString(ConnectionSettings::Wireless);
    }
    if (kind == kBond) {
        setEditConnectionName(tr("New bond connection"));
        setEditConnectionBondMode(0);
        setEditConnectionBondMonitor(kDefaultBondMonitorMs);
        setEditConnectionBondSlaveDevList({});
        return ConnectionSettings::typeAsString(ConnectionSettings::Bond);
    }
    setEditConnectionName(tr("New wired connection"));
    return ConnectionSettings::typeAsString(ConnectionSettings::Wired);
}

QStringList ConnectionEditForm::getBondModes() const
{
    return kBondModes;
}

void ConnectionEditForm::addIp4Address()
{
    m_ip4List << "/";
    emit editConnectionIp4ListChanged(m_ip4List);
}

void ConnectionEditForm::removeIp4Address(int index)
{
    if (index >= 0 && index < m_ip4List.size())
        m_ip4List.removeAt(index);
    emit editConnectionIp4ListChanged(m_ip4List);
}

void ConnectionEditForm::editIp4Address(int row, int column, const QString &value)
{
    if (QStringList parts = m_ip4List.value(row).split('/'); parts.size() >= 2) {
        parts[column == 0 ? 0 : 1] = value;
        m_ip4List[row] = parts[0] + '/' + parts[1];
    }
    emit editConnectionIp4ListChanged(m_ip4List);
}

QString ConnectionEditForm::readConnection(const Connection::Ptr &connection)
{
    m_newConnection = false;
    // Otherwise a profile whose key is not delivered would inherit the last one's.
    setEditConnectionPassword({});
    if (!connection)
        return {};
    setEditConnectionPath(connection->path());
    setEditConnectionName(connection->name());

    const SettingsPtr settings = connection->settings();
    if (!settings)
        return {};
    setEditConnectionInterface(settings->interfaceName());
    setEditConnectionAutoConnect(settings->autoconnect());
    setEditConnectionAutoConnectPriority(settings->autoconnectPriority());
    readIp4Settings(settings);
    if (settings->connectionType() == ConnectionSettings::Wireless)
        readWifiSettings(connection);
    else if (settings->connectionType() == ConnectionSettings::Bond)
        readBondSettings(settings);
    return ConnectionSettings::typeAsString(settings->connectionType());
}

void ConnectionEditForm::readIp4Settings(const SettingsPtr &settings)
{
    const auto ip4 = part<Ipv4Setting>(settings, Setting::Ipv4);
    setEditConnectionIp4MethodIndex(!ip4 || ip4->method() == Ipv4Setting::Automatic ? Dhcp : Static);
    if (!ip4)
        return;

    QStringList servers;
    for (const QHostAddress &server : ip4->dns())
        servers << server.toString();
    setEditConnectionDns(servers.join(','));
    setEditConnectionGate(ip4->gateway());

    QStringList addresses;
    for (const IpAddress &address : ip4->addresses())
        addresses << address.ip().toString() + '/' + address.netmask().toString();
    setEditConnectionIp4List(addresses);
}

void ConnectionEditForm::readWifiSettings(const Connection::Ptr &connection)
{
    const auto wifi = part<WirelessSetting>(connection->settings(), Setting::Wireless);
    setEditConnectionSecurityIndex(wifi && wifi->security() == kSecurityGroup ? WpaPersonal : NoSecurity);
    if (!wifi)
        return;
    setEditConnectionHidden(wifi->hidden());
    setEditConnectionSsid(network::ssidOf(connection).value_or(QString()));
    if (m_securityIndex == NoSecurity)
        return;

    const QDBusPendingReply<NMVariantMapMap> secrets = connection->secrets(kSecurityGroup);
    if (network::await(secrets, "get secrets result: "))
        setEditConnectionPassword(secrets.value().value(kSecurityGroup).value("psk").toString());
}

void ConnectionEditForm::readBondSettings(const SettingsPtr &settings)
{
    if (const auto bond = part<BondSetting>(settings, Setting::Bond)) {
        const NMStringMap options = bond->options();
        setEditConnectionBondMode(kBondModes.indexOf(options.value("mode", kBondModes.first())));
        setEditConnectionBondMonitor(options.value("miimon", QString::number(kDefaultBondMonitorMs)).toInt());
    }
    QStringList ports;
    for (const Connection::Ptr &slave : network::slavesOf(settings->uuid()))
        ports << slave->settings()->interfaceName();
    setEditConnectionBondSlaveDevList(ports);
}

void ConnectionEditForm::editWiredConnection() const
{
    ECS_TRACE << m_name;
    if (const SettingsPtr settings = settingsToSave(ConnectionSettings::Wired)) {
        updateMainSettings(settings);
        updateWiredSettings(settings);
        saveWithAddresses(settings);
    }
}

void ConnectionEditForm::editWirelessConnection() const
{
    ECS_TRACE << m_name;
    if (const SettingsPtr settings = settingsToSave(ConnectionSettings::Wireless)) {
        updateMainSettings(settings);
        updateWifiSettings(settings);
        saveWithAddresses(settings);
    }
}

void ConnectionEditForm::editBondConnection() const
{
    ECS_TRACE << m_name;
    const SettingsPtr settings = settingsToSave(ConnectionSettings::Bond);
    if (!settings)
        return;
    updateMainSettings(settings);
    updateBondSettings(settings);
    if (!saveWithAddresses(settings))
        return;

    deleteSlaveConnections(settings->uuid());
    for (const QString &port : m_bondSlaveDevList)
        addBondPort(settings->uuid(), port);
}

ConnectionSettings::Ptr ConnectionEditForm::getEditConnectionSettings() const
{
    ECS_TRACE << m_path;
    const Connection::Ptr connection = findConnection(m_path);
    const SettingsPtr stored = connection ? connection->settings() : nullptr;
    if (!stored || stored->uuid().isEmpty())
        return {};
    // A copy: the library's own object would go on showing changes that NetworkManager has refused.
    return SettingsPtr::create(stored->toMap());
}

ConnectionSettings::Ptr ConnectionEditForm::settingsToSave(ConnectionSettings::ConnectionType type) const
{
    return m_newConnection ? newSettings(type) : getEditConnectionSettings();
}

void ConnectionEditForm::updateMainSettings(const SettingsPtr &settings) const
{
    settings->setId(m_name);
    settings->setInterfaceName(m_interface);
    settings->setAutoconnect(m_autoConnect);
    settings->setAutoconnectPriority(m_autoConnectPriority);
    if (settings->connectionType() == ConnectionSettings::Bond)
        settings->setAutoconnectSlaves(ConnectionSettings::ConnectAllSlaves);
    else
        settings->setAutoconnectRetries(kRetryForever);
}

void ConnectionEditForm::updateWiredSettings(const SettingsPtr &settings)
{
    const auto wired = part<WiredSetting>(settings, Setting::Wired);
    ECS_REQUIRE(wired, "null pointer", return);
    wired->setDuplexType(WiredSetting::Full);
    wired->setInitialized(true);
}

void ConnectionEditForm::updateWifiSettings(const SettingsPtr &settings) const
{
    const Setting::Ptr security = settings->setting(Setting::WirelessSecurity);
    ECS_REQUIRE(settings->setting(Setting::Wireless) && security, "null pointer", return);
    setNetwork(settings, m_ssid, m_hidden);
    if (m_securityIndex == NoSecurity)
        security->setInitialized(false);
    else if (m_securityIndex == WpaPersonal)
        setKey(settings, m_password);
}

void ConnectionEditForm::updateBondSettings(const SettingsPtr &settings) const
{
    const auto bond = part<BondSetting>(settings, Setting::Bond);
    ECS_REQUIRE(bond, "null pointer", return);
    bond->setOptions(
        {{"mode", kBondModes.value(m_bondMode, kBondModes.first())}, {"miimon", QString::number(m_bondMonitor)}});
    bond->setInitialized(true);
}

void ConnectionEditForm::updateIp4Settings(const SettingsPtr &settings) const
{
    const auto ip4 = part<Ipv4Setting>(settings, Setting::Ipv4);
    ECS_REQUIRE(ip4, "null pointer", return);
    ip4->setMethod(m_ip4MethodIndex == Dhcp ? Ipv4Setting::Automatic : Ipv4Setting::Manual);
    if (m_ip4MethodIndex != Static)
        return;

    const QHostAddress gateway = parseAddress(m_gate);
    QList<IpAddress> addresses;
    for (const QString &entry : m_ip4List) {
        const QStringList parts = entry.split('/');
        if (parts.size() < 2)
            continue;
        IpAddress address;
        address.setIp(parseAddress(parts[0]));
        address.setNetmask(parseAddress(parts[1]));
        address.setGateway(gateway);
        addresses << address;
    }
    ip4->setAddresses(addresses);
    ip4->setAddressData({}); // the stored addresses once more, in a newer form
    ip4->setGateway(gateway.toString());

    QList<QHostAddress> servers;
    for (const QString &text : m_dns.split(',')) {
        if (const QHostAddress server = parseAddress(text); !server.isNull())
            servers << server;
    }
    ip4->setDns(servers);
    ip4->setInitialized(true);
}

void ConnectionEditForm::updateIp6Settings(const SettingsPtr &settings)
{
    const auto ip6 = part<Ipv6Setting>(settings, Setting::Ipv6);
    ECS_REQUIRE(ip6, "null pointer", return);
    ip6->setMethod(Ipv6Setting::Ignored);
    ip6->setInitialized(true);
}

bool ConnectionEditForm::saveWithAddresses(const SettingsPtr &settings) const
{
    updateIp4Settings(settings);
    updateIp6Settings(settings);
    return m_newConnection ? createAndSaveConnectionSettings(settings) : saveConnectionSettings(settings);
}

bool ConnectionEditForm::saveConnectionSettings(const SettingsPtr &settings) const
{
    const Connection::Ptr connection = findConnection(m_path);
    return connection && network::await(connection->update(settings->toMap()), "result: ");
}

bool ConnectionEditForm::createAndSaveConnectionSettings(const SettingsPtr &settings) const
{
    return network::await(addConnection(settings->toMap()), "result: ");
}

void ConnectionEditForm::addBondPort(const QString &bondUuid, const QString &port) const
{
    const SettingsPtr settings = newSettings(ConnectionSettings::Wired);
    settings->setId("bond-" + m_interface + "-slave-" + port);
    settings->setInterfaceName(port);
    settings->setAutoconnect(false);
    settings->setMaster(bondUuid);
    settings->setSlaveType("bond");
    updateWiredSettings(settings);
    network::await(addConnection(settings->toMap()), "add slave bond dev '" + port + "' result: ");
}

} // namespace qorvanta::ecs::gui
