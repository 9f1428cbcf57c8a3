#include "PrivateBus.h"
#include "workstation/ExternalDevices.h"
#include "workstation/network/NetworkConnectionsModel.h"

#include <NetworkManagerQt/Settings>
#include <QDBusConnection>

namespace {

using namespace qorvanta::ecs;
using gui::NetworkConnectionsModel;
using testing::ElementsAre;

class Network : public testing::Test
{
protected:
    // The values go to the model's prepareConnectionParams as plain numbers, so their order has to
    // match the model's.
    enum Kind { Wifi, Ethernet, Bond };

    ~Network() override
    {
        // The program is stopped first, so it does not react to its profiles being taken away. The
        // last check uses EXPECT because googletest's ASSERT macros cannot be used in a
        // destructor.
        h.stop();
        for (const auto &profile : NetworkManager::listConnections())
            profile->remove().waitForFinished();
        EXPECT_TRUE(test::waitFor([] { return profileNames().isEmpty(); }));
    }

    // Asks the service and not the model, so the profiles of bond ports are included. The names
    // are sorted to make comparisons independent of the order in which the service lists them.
    static QStringList profileNames()
    {
        QStringList names;
        for (const auto &profile : NetworkManager::listConnections())
            names << profile->name();
        names.sort();
        return names;
    }

    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.getConnectionName(row);
        return names;
    }

    void addWifi(const QString &ssid, const QString &key)
    {
        // The row count is taken before the call, since the new row arrives only with the
        // service's signal. Waiting for growth lets this work on a list that already has rows.
        const int rows = model.rowCount();
        NetworkManager::addConnection(
            NetworkConnectionsModel::makeWifiConnectionSettings(ssid, key, true, false)->toMap());
        ASSERT_EVENTUALLY(model.rowCount() > rows);
    }

    void beginAdding(const QString &kind)
    {
        test::openSettings(h, "NetworkConnections");
        h.click("connectionAdd");
        h.clickText(kind);
    }

    void reopen(const QString &name) { h.doubleClick(h.centerOf(h.itemWithText(name))); }
    QString textOf(const QString &field) const { return h.item(field).property("text").toString(); }
    bool canSave() const { return h.item("connectionSave").isEnabled(); }

    test::Harness h;
    NetworkConnectionsModel &model = h.model<NetworkConnectionsModel>();
};

TEST_F(Network, ListsProfilesByTypeAndNameAndFollowsARename)
{
    addWifi("Cafe", "12345678");
    for (const char *name : {"eth-a", "eth-B"}) {
        model.prepareConnectionParams(Ethernet);
        model.setEditConnectionName(name);
        model.editWiredConnection();
    }
    model.prepareConnectionParams(Bond);
    model.setEditConnectionName("z0");
    model.setEditConnectionBondSlaveDevList({"eth0"});
    model.editBondConnection();
    // Four profiles were asked for, and the fifth is the one made for the bond's port eth0. It
    // does not appear among the rows.
    ASSERT_EVENTUALLY(profileNames().size() == 5);
    // Bonds come first, then wired profiles, then Wi-Fi. Within a type the names go by character
    // code, so the capital B sorts before the small a.
    EXPECT_THAT(rowNames(), ElementsAre("z0", "eth-B", "eth-a", "Cafe"));

    test::openSettings(h, "NetworkConnections");
    EXPECT_THAT(h.texts("connectionList"), testing::IsSupersetOf({"bond", "802-3-ethernet", "802-11-wireless"}));
    app().GetGui()->setIsAdminPrivilegesEnabled(false);
    EXPECT_FALSE(h.item("connectionAdd").isEnabled());

    // Loading a row first makes the save below change that profile and not add another. Renamed
    // from eth-B to eth-c, it has to move behind eth-a.
    model.fillEditConnectionParams(1);
    model.setEditConnectionName("eth-c");
    model.editWiredConnection();
    ASSERT_EVENTUALLY(rowNames() == QStringList({"z0", "eth-a", "eth-c", "Cafe"}));
    // Four rows end at index 3, so 4 is just past the end and must give an empty text.
    EXPECT_EQ(model.fillEditConnectionParams(4), "");
}

TEST_F(Network, SavesAStaticProfileOnlyWhenItIsValid)
{
    beginAdding("Ethernet");
    EXPECT_FALSE(h.isShown("settingsBack"));
    test::choose(h, "connectionDevice", "eth1");
    h.clickText("IPv4");
    test::choose(h, "ip4Method", "Static");
    // A static profile without any address is not complete, so it cannot be saved yet.
    EXPECT_FALSE(canSave());

    h.click("ip4Add");
    // The leading zeros are meant: 010 has to come back as 10 below, not as 8, which it would be
    // when read as octal.
    h.enter("ip4Address0", "192.168.001.010");
    // A mask must be ones followed by zeros. 253 is 11111101 in binary and has a gap, while 254 is
    // 11111110 and gives a prefix of 23 bits. The valid 254 comes last because it stays in the
    // field and is saved.
    const std::pair<const char *, bool> masks[] = {
        {"255.0.255.0", false}, {"255.255.253.0", false}, {"255.255.255.255", true}, {"255.255.254.0", true}};
    for (const auto &[mask, isValid] : masks) {
        h.enter("ip4Mask0", mask);
        EXPECT_EQ(canSave(), isValid) << mask;
    }
    // The second name server is only half typed, and one bad entry is enough to block the save.
    h.enter("ip4Dns", "8.8.8.8,1.1");
    EXPECT_FALSE(canSave());
    h.pressKey(Qt::Key_A, Qt::ControlModifier);
    h.pressKey(Qt::Key_Backspace);
    h.click("ip4Add");
    // A click into the second row selects it, so the removal takes this empty row and leaves the
    // first.
    h.click("ip4Mask1");
    h.click("ip4Remove");
    // The invalid input above makes the form warn on purpose. Taking the warnings here checks that
    // there are no others among them.
    EXPECT_THAT(h.takeQmlWarnings(), testing::Each(testing::AnyOf("IP address not specified", "Incorrect IP address",
                                                                  "Incorrect mask", "Incorrect DNS")));
    h.click("ip4Gate");
    h.type("192.168.1.1");
    h.click("connectionSave");
    EXPECT_TRUE(h.isShown("settingsBack"));

    // The test typed no name, so the profile is found under the default one.
    reopen("New wired connection");
    EXPECT_EQ(h.item("connectionDevice").property("currentText"), "eth1");
    h.clickText("IPv4");
    EXPECT_EQ(textOf("ip4Address0"), "192.168.1.10");
    EXPECT_EQ(textOf("ip4Mask0"), "255.255.254.0");
    EXPECT_EQ(textOf("ip4Gate"), "192.168.1.1");
    EXPECT_FALSE(h.isShown("ip4Address1"));
    // The cleared field must leave no dns entry at all in the stored settings.
    EXPECT_FALSE(model.getConnection(0)->settings()->toMap()["ipv4"].contains("dns"));
}

TEST_F(Network, LeavesOutAHalfTypedNameServer)
{
    model.prepareConnectionParams(Ethernet);
    model.setEditConnectionIp4MethodIndex(NetworkConnectionsModel::Static);
    model.setEditConnectionIp4List({"192.168.1.10/255.255.255.0"});
    // This goes past the form, which would refuse to save such a list. The model itself has to
    // drop the incomplete entry and keep the good one.
    model.setEditConnectionDns("8.8.8.8,1.1");
    model.editWiredConnection();
    ASSERT_EVENTUALLY(model.rowCount() == 1);
    model.fillEditConnectionParams(0);
    EXPECT_EQ(model.property("editConnectionDns").toString(), "8.8.8.8");
}

TEST_F(Network, ListsProfilesAnewWhenTheServiceComesBack)
{
    addWifi("Cafe", "12345678");
    QDBusConnection::systemBus().call(QDBusMessage::createMethodCall("org.freedesktop.NetworkManager",
                                                                     "/org/freedesktop/NetworkManager",
                                                                     "org.freedesktop.NetworkManager", "Restart"));
    // The list has to be seen empty first. Otherwise the next wait could be met by the old rows,
    // before the model has noticed the restart.
    ASSERT_EVENTUALLY(model.rowCount() == 0);
    ASSERT_EVENTUALLY(rowNames() == QStringList{"Cafe"});
}

TEST_F(Network, KeepsABondWithItsPorts)
{
    beginAdding("Bond");
    test::choose(h, "bondMode", "active-backup");
    h.click("bondPort_eth1/checkBoxSquare");
    h.click("bondPort_eth0/checkBoxSquare");
    h.click("connectionSave");
    // Each ticked port gets a profile of its own, named after the bond's interface and the device.
    const QStringList all = {"New bond connection", "bond-bond0-slave-eth0", "bond-bond0-slave-eth1"};
    ASSERT_EVENTUALLY(profileNames() == all);

    reopen("New bond connection");
    EXPECT_EQ(h.item("bondMode").property("currentText"), "active-backup");
    EXPECT_EQ(h.item("bondPort_eth0").property("checked"), true);
    EXPECT_EQ(h.item("bondPort_eth1").property("checked"), true);

    // A save that is refused leaves the ports alone.
    h.click("bondPort_eth0/checkBoxSquare");
    h.enter("connectionName", "refused");
    h.click("connectionSave");
    EXPECT_EQ(profileNames(), all);

    // The button changes its text with the state, so finding Disconnect proves the connection, and
    // finding Connect again proves its end.
    h.clickText("Connect");
    h.clickText("Disconnect");
    h.itemWithText("Connect");

    h.clickText("New bond connection");
    h.click("connectionDelete");
    EXPECT_TRUE(h.shows("Delete connection 'New bond connection'?"));
    h.click("dialogApply");
    // Deleting the bond has to take the profiles of its ports along, as those have no row from
    // which they could be deleted.
    ASSERT_EVENTUALLY(profileNames().isEmpty() && model.rowCount() == 0);
}

TEST_F(Network, GivesEachWifiProfileItsOwnKey)
{
    beginAdding("Wi-Fi");
    h.enter("connectionName", "A");
    h.clickText("Wi-Fi");
    test::choose(h, "wifiSecurity", "WPA/WPA2 Personal");
    h.click("wifiPassword");
    // A WPA passphrase has at least 8 characters. This one has 7, and the next key completes it.
    h.type("seven77");
    EXPECT_FALSE(canSave());
    h.type("8");
    h.click("connectionSave");
    ASSERT_EVENTUALLY(model.rowCount() == 1);
    addWifi("B", {});

    model.fillEditConnectionParams(0);
    EXPECT_EQ(model.property("editConnectionPassword"), "seven778");
    // The second profile has no key. Loading it right after the first shows that the first one's
    // key does not stay behind in the editor.
    model.fillEditConnectionParams(1);
    EXPECT_EQ(model.property("editConnectionPassword"), "");
}

TEST_F(Network, JoinsAWifiNetworkWithoutLosingTheKeyThatWorked)
{
    const auto join = [this](const QString &key) {
        h.clickText("Ca$$h bar");
        h.click("wifiConnect");
        h.type(key);
        h.pressKey(Qt::Key_Return);
    };
    // The lowest severity lets everything into the log, so the check for keys at the end covers
    // the most talkative case.
    h.evaluate("LoggerModel.setLoggerSeverity(0)");
    addWifi("Ca$$h bar", "last-year");
    const QString saved = model.getConnectionUUID(0);
    EXPECT_EQ(h.item("wifiTile").property("tip"), "Not connected");
    h.click("wifiTile");
    EXPECT_THAT(h.texts("wifiDevices"),
                testing::UnorderedElementsAre("Device: wlan0 Disconnected", "Harbour", "Ca$$h bar", "Open quay"));

    // A wrong key must cost nothing: the attempt leaves no profile behind, and the saved one is
    // still the same by its UUID.
    join("mistyped");
    h.itemWithText("Device: wlan0 Failed to connect");
    ASSERT_EVENTUALLY(model.rowCount() == 1);
    EXPECT_EQ(model.getConnectionUUID(0), saved);

    join("harbour-key");
    h.itemWithText("Device: wlan0 Connected to Ca$$h bar");
    // After a join that worked, the new profile takes the place of the old one. There may be two
    // for a moment, so both conditions are waited for together.
    ASSERT_EVENTUALLY(model.rowCount() == 1 && model.getConnectionUUID(0) != saved);
    EXPECT_EQ(h.find("wifiTile")->property("icon"), "wifi_on");
    EXPECT_EQ(h.find("wifiTile")->property("tip"), "Ca$$h bar");

    h.click("wifiDisconnect");
    h.itemWithText("Device: wlan0 Disconnected");
    ASSERT_EVENTUALLY(h.find("wifiTile")->property("icon") == "wifi_off");

    app().GetGui()->setIsAdminPrivilegesEnabled(true);
    h.click("wifiConnectHidden");
    h.enter("hiddenSsid", "Unlisted");
    h.click("dialogApply");
    h.itemWithText("Device: wlan0 Connected");
    EXPECT_EQ(app().GetExternalDevices()->wifiInfo(), "Unlisted");

    EXPECT_TRUE(h.logContains("connect to Wifi result: ok"));
    // Neither the key that worked nor the one that failed may be written to the log.
    EXPECT_FALSE(h.logContains("harbour-key") || h.logContains("mistyped"));
}

TEST(RemoteAccess, FollowsTheServiceAndSendsItOnlyTheOperatorsEdits)
{
    test::Harness h;
    test::openSettings(h, "RemoteAssistant");
    EXPECT_TRUE(h.shows("FW status: Unknown"));
    QStringList opened;
    QObject::connect(app().GetExternalDevices(), &devices::ExternalDevices::externalNetworkConnectionOpened, h.window(),
                     [&opened](const QString &source) { opened << source; });
    {
        const QString interface = "com.qorvanta.ZKVNC.Manager";
        // The service lives only for this inner scope, so the page is seen before it comes, while
        // it runs and after it has gone.
        const test::StandIn service("com.qorvanta.ZKVNC", "remote_access.py");
        // Reads the property from the service itself, which shows what was really sent and not
        // just what the page displays.
        const auto stored = [&](const QString &name) {
            const QDBusMessage reply = service.call("/", "org.freedesktop.DBus.Properties", "Get", {interface, name});
            return reply.arguments().value(0).value<QDBusVariant>().variant();
        };
        h.itemWithText("198.51.100.7");
        h.clickText("Open VNC tunnel");
        h.itemWithText("VNC tunnel status: Open");
        EXPECT_THAT(h.texts(), testing::IsSupersetOf({"Close VNC tunnel", "VNC tunnel opened"}));
        h.clickText("Open SSH tunnel");
        h.itemWithText("SSH tunnel status: Broken");
        h.evaluate("VncModel.toggleFw()");
        h.itemWithText("FW status: Disable");
        EXPECT_THAT(opened, ElementsAre("VNC", "SSH", "FW"));

        // An incomplete address stays in the field and is not sent, so the service keeps its own
        // until the whole one is typed.
        h.enter("vncHost", "203.0.113");
        EXPECT_EQ(stored("host"), "198.51.100.7");
        h.enter("vncHost", "203.0.113.9");
        h.click("vncPort/spinPlus");
        EXPECT_EQ(stored("host"), "203.0.113.9");
        EXPECT_EQ(stored("port"), 2201);
        // The login was not edited, so the service's own value must not be overwritten with the
        // default of the page.
        EXPECT_EQ(stored("login"), "skipper");
    }
    h.itemWithText("Disconnected from service");
    // Without the service the page goes back to its defaults, and a tunnel that was open is
    // offered for opening again.
    EXPECT_THAT(h.texts(), testing::IsSupersetOf({"Open VNC tunnel", "192.0.2.1", "22", "2222", "assistant"}));
}

} // namespace
