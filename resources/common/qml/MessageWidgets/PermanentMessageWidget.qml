import QtQuick 2.15

// The conditions that stand until their cause is gone.
Item {
    /// The most it may take of the window; a longer list scrolls.
    property real maxHeight: Infinity

    width: 300 * sf
    implicitHeight: Math.min(list.contentHeight + 15 * sf, maxHeight)
    visible: MessagesModel.permanentMessagesList.length > 0

    MessageBackground {}

    ListView {
        id: list
        anchors { fill: parent; margins: 5 * sf }
        clip: true
        spacing: 3 * sf
        boundsBehavior: Flickable.StopAtBounds
        model: MessagesModel.permanentMessagesList
        delegate: MessageText {
            width: list.width
            text: modelData
        }
    }
}
