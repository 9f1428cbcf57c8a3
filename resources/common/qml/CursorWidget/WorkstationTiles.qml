import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// The Wi-Fi button and the battery icon of the cursor bar.
Row {
    id: root

    property var battery: ExternalDevices.getBatteryInfoQML()

    function wifiTip() {
        if (!ExternalDevices.isWifiExist)
            return qsTr("Wi-Fi unavailable")
        return ExternalDevices.isWifiEnabled ? ExternalDevices.wifiInfo.trim() : qsTr("Wi-Fi disabled")
    }

    function batteryLevel() {
        const unknown = 0, charging = 1, empty = 3
        if (!battery.serviceAvailable || battery.state === unknown)
            return "unavailable"
        if (battery.state === charging || !battery.onBattery)
            return "charging"
        if (battery.percentage > 80)
            return "full"
        if (battery.state === empty || battery.percentage <= 7)
            return "7"
        return battery.percentage > 30 ? "60" : battery.percentage > 10 ? "30" : "10"
    }

    component Tile: MouseArea {
        property string icon
        property string tip
        property color color: styles.cursorWidget.colorContent

        width: parent.width / 2
        height: parent.height
        hoverEnabled: true
        ToolTip.visible: containsMouse
        ToolTip.text: tip

        ImageColored {
            anchors.centerIn: parent
            width: Math.min(20 * sf, parent.width - 4 * sf)
            height: width
            source: "qrc:/common/icons/Status/" + parent.icon + ".svg"
            color: parent.color
        }
    }

    Connections {
        target: ExternalDevices
        function onBatteryInfoChanged() { root.battery = ExternalDevices.getBatteryInfoQML() }
    }

    Tile {
        objectName: "wifiTile"
        icon: ExternalDevices.isWifiEnabled && ExternalDevices.isWifiConnected ? "wifi_on" : "wifi_off"
        tip: root.wifiTip()
        onClicked: {
            sdkView.showBasementWidget("Settings", true)
            SettingsModel.changeNode("Wi-Fi")
        }
    }
    Tile {
        objectName: "batteryTile"
        icon: "battery_" + root.batteryLevel()
        tip: root.battery.info
        color: icon === "battery_7" ? styles.sideWidget.colorTextRed : styles.cursorWidget.colorContent
    }
}
