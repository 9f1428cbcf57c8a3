import QtQuick 2.15

// One value of a radar, kept up to date.
QtObject {
    id: setting

    property int key: 0
    property QtObject link: radar
    // Taken from the lists that all radars share.
    property bool isShared: false
    property var value
    readonly property real number: Number(value) || 0
    readonly property bool flag: Boolean(value)

    function reload() {
        if (key !== 0)
            value = isShared ? link.config(key) : link.get(key);
    }

    Component.onCompleted: reload()

    readonly property Connections _link: Connections {
        target: setting.link

        function onReloaded() { setting.reload(); }
        function onReported(key, value) {
            if (key === setting.key && !setting.isShared)
                setting.value = value;
        }
    }
}
