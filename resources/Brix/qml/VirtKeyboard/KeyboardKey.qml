import QtQuick 2.15
import "qrc:/common/qml/Components"

// One key. It never takes the focus, which must stay in the field that is being typed in.
Item {
    id: key

    property alias text: label.text
    property alias icon: picture.source
    property bool isControl: true
    property bool isLit: false
    property bool repeats: false

    signal struck()

    Rectangle {
        anchors { fill: parent; margins: 3 * sf }
        radius: 6 * sf
        color: area.pressed || key.isLit ? styles.tones.accent : key.isControl ? styles.tones.dialKey : styles.tones.dialRaised
        border.color: styles.tones.dialLine
    }

    Text {
        id: label
        anchors.centerIn: parent
        font.family: fontSemiBold.name
        font.pixelSize: Math.max(1, Math.min(key.height * (key.isControl ? 0.26 : 0.38), key.width * 0.5))
        color: styles.tones.dialInk
    }

    ImageColored {
        id: picture
        anchors.centerIn: parent
        width: key.height * 0.38
        height: width
        color: styles.tones.dialInk
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: key.struck()
        onPressAndHold: {
            mouse.accepted = key.repeats;
            repeater.running = key.repeats;
        }
        onPressedChanged: repeater.stop()
    }

    Timer {
        id: repeater
        interval: 80
        repeat: true
        onTriggered: key.struck()
    }
}
