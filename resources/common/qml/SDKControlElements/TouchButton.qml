import QtQuick 2.15

// A picture that acts as a button.
Rectangle {
    id: root

    property bool down: false
    readonly property alias containsMouse: mouse.containsMouse
    property alias image: image

    signal clicked()

    color: "transparent"

    Image {
        id: image
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        clip: true
        mipmap: true
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: root.enabled
        onPressedChanged: root.down = pressed
        onClicked: root.clicked()
    }
}
