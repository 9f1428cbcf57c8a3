import QtQuick 2.15

// Lets the chart show through a message, washed out so that its lines and names do not run into the text.
Rectangle {
    id: wash

    readonly property color ground: styles.controls.colorBackground

    anchors.fill: parent
    radius: 3 * sf
    color: Qt.rgba(ground.r, ground.g, ground.b, 0.75)

    Rectangle {
        anchors.fill: parent
        radius: wash.radius
        color: styles.controls.colorMessageBackground
        opacity: 0.3
    }
}
