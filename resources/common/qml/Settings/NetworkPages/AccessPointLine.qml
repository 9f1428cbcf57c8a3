import QtQuick 2.15
import "qrc:/common/qml/Components"

// One network: its lock, its strength and its name.
ListLine {
    id: line

    // "SSID$$strength$$protection". The SSID may hold the separator itself, so the others are taken from the end.
    property string entry: ""
    readonly property var parts: /^([^]*)\$\$(\d+)\$\$([a-z ]+)$/.exec(entry) || ["", "", "0", ""]
    readonly property string ssid: parts[1]
    readonly property int strength: Number(parts[2])

    signal connectRequested()

    indent: 72 * sf
    text: ssid

    ImageColored {
        objectName: "wifiLock"
        x: 14 * sf
        anchors.verticalCenter: parent.verticalCenter
        width: 16 * sf
        height: width
        visible: line.parts[3] === "protected"
        source: "qrc:/icons/lock-fill.svg"
        color: line.ink
    }

    ImageColored {
        x: 38 * sf
        anchors.verticalCenter: parent.verticalCenter
        width: 22 * sf
        height: width
        source: line.strength >= 80 ? "qrc:/icons/wifi.svg" : line.strength >= 30 ? "qrc:/icons/wifi-2.svg" : "qrc:/icons/wifi-1.svg"
        color: line.ink
    }

    LineButton {
        objectName: "wifiConnect"
        visible: line.selected
        text: qsTr("Connect")
        onClicked: line.connectRequested()
    }
}
