import QtQuick 2.15

// The button at the right end of a line of a list.
PageButton {
    anchors { right: parent.right; rightMargin: 16 * sf; verticalCenter: parent.verticalCenter }
    height: 28 * sf

    // A selected line has the colour of a button.
    Rectangle {
        anchors.fill: parent
        radius: 3 * sf
        color: "transparent"
        border.color: styles.tones.overAccent
        opacity: 0.6
    }
}
