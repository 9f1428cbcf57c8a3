import QtQuick 2.15

// The conditions that stand until their cause is gone.
Item {
    width: 300 * sf
    implicitHeight: list.contentHeight + 15 * sf
    visible: MessagesModel.permanentMessagesList.length > 0

    MessageBackground {}

    ListView {
        id: list
        anchors { fill: parent; margins: 5 * sf }
        spacing: 3 * sf
        boundsBehavior: Flickable.StopAtBounds
        model: MessagesModel.permanentMessagesList
        delegate: MessageText {
            width: list.width
            text: modelData
        }
    }
}
