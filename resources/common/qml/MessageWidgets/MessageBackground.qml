import QtQuick 2.15

// The ground of a message: opaque, as the alert's is, so that no line or name of the chart runs through its text.
Rectangle {
    id: ground

    anchors.fill: parent
    radius: 3 * sf
    color: styles.controls.colorBackground
    border { width: 1; color: styles.controls.colorMessageBackground }

    Rectangle {
        anchors { fill: parent; margins: ground.border.width }
        radius: ground.radius
        color: styles.controls.colorMessageBackground
        opacity: 0.3
    }
}
