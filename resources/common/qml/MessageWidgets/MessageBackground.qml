import QtQuick 2.15

// Lets the chart show through a message.
Rectangle {
    anchors.fill: parent
    radius: 3 * sf
    color: styles.controls.colorMessageBackground
    opacity: 0.3
}
