import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// The conditions that stand until their cause is gone.
Item {
    /// The most it may take of the window; a longer list scrolls.
    property real maxHeight: Infinity

    width: 300 * sf
    implicitHeight: Math.min(lines.height + 15 * sf, maxHeight)
    visible: MessagesModel.permanentMessagesList.length > 0

    MessageBackground {}

    // While the list holds more than it shows, the wheel over it is the list's, at its ends too, and never zooms the
    // chart beneath; a list that shows everything leaves the wheel to the chart.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel.accepted = list.scrolls
    }

    Flickable {
        id: list

        readonly property bool scrolls: contentHeight > height

        objectName: "permanentMessageList"
        anchors { fill: parent; margins: 5 * sf; rightMargin: scrolls ? scrollBar.width : 5 * sf }
        clip: true
        contentHeight: lines.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThemedScrollBar {
            id: scrollBar
            // The flickable's own ratio can fall a hair short of one for a text that fits, which would show a bar.
            policy: list.scrolls ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            parent: list.parent
            anchors { top: list.top; bottom: list.bottom; left: list.right }
        }

        // Every condition is made, for they are few: so the height of the list is known, not guessed.
        Column {
            id: lines
            width: list.width
            spacing: 3 * sf

            Repeater {
                model: MessagesModel.permanentMessagesList

                MessageText {
                    width: lines.width
                    text: modelData
                }
            }
        }
    }
}
