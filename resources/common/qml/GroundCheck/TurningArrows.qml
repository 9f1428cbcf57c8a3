import QtQuick 2.15

// A row of arrows towards the side of the coming turn; a red one runs along it during the turn.
Row {
    id: root

    property bool running: false
    readonly property int count: 5
    property int redIndex: -1

    onRunningChanged: redIndex = -1

    Timer {
        interval: 100
        repeat: true
        running: root.running && root.visible
        onTriggered: root.redIndex = (root.redIndex + 1) % root.count
    }

    Repeater {
        model: root.count

        Image {
            width: root.height
            height: root.height
            mipmap: true
            source: "qrc:/common/images/GroundCheck/" + styles.paletteString
                    + (index === root.redIndex ? "/Arrow_Red.png" : "/Arrow.png")
        }
    }
}
