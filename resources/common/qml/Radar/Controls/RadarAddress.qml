import QtQuick 2.15
import "qrc:/common/qml/Components"

// A network address, sent with every keystroke.
RadarField {
    id: control

    property alias key: setting.key
    property bool isMac: false
    readonly property var _ipPattern: /((25[0-5]|2[0-4]\d|[01]?\d\d?)\.){3}(25[0-5]|2[0-4]\d|[01]?\d\d?)/
    readonly property var _macPattern: /([0-9A-Fa-f]{2}[:-]){5}[0-9A-Fa-f]{2}|([0-9A-Fa-f]{4}\.){2}[0-9A-Fa-f]{4}/

    RadarValue { id: setting }

    TextEditVimera {
        width: parent.width
        text: setting.value || ""
        placeholderText: control.isMac ? "00:00:00:00:00:00" : "000.000.000.000"
        validator: RegExpValidator { regExp: control.isMac ? control._macPattern : control._ipPattern }
        onTextEdited: radar.set(setting.key, text)
    }
}
