import QtQuick 2.15
import QtQml 2.15

// A level line across the echogram that the operator drags up and down.
Rectangle {
    id: line

    property real restY
    property real minimumY
    property real maximumY
    readonly property bool isDragged: grip.drag.active

    signal dropped(real lineY)

    height: 2

    Binding on y {
        when: !grip.pressed
        value: line.restY
        restoreMode: Binding.RestoreNone
    }

    MouseArea {
        id: grip
        anchors { fill: parent; topMargin: -5; bottomMargin: -5 }
        cursorShape: Qt.SplitVCursor
        drag {
            target: line
            axis: Drag.YAxis
            minimumY: line.minimumY
            maximumY: line.maximumY
            threshold: 1
            smoothed: false
        }

        onReleased: if (drag.active) line.dropped(line.y)
    }
}
