import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"

// The tabs and buttons of an edit page. Each child is a tab with a `title` and a `canSave`.
Rectangle {
    id: frame

    default property alias tabs: stack.children
    readonly property bool canSave: Array.from(stack.children).every(tab => tab.canSave)
    property string problem: ""

    signal save()
    signal closed()

    color: styles.bottomWidget.colorBackground

    data: [
        Row {
            id: tabRow
            x: 10 * sf
            y: 10 * sf
            spacing: 2 * sf

            Repeater {
                model: stack.children.length

                TabButtonVimera {
                    width: 120 * sf
                    height: 30 * sf
                    text: stack.children[index].title
                    isCurrentTab: stack.currentIndex === index
                    onClicked: stack.currentIndex = index
                }
            }
        },
        StackLayout {
            id: stack
            anchors { left: parent.left; right: parent.right; top: tabRow.bottom; bottom: bar.top; topMargin: 6 * sf }
        },
        PageBar {
            id: bar
            isForm: true
            note: frame.problem

            PageButton {
                objectName: "connectionSave"
                enabled: frame.canSave
                text: qsTr("Save")
                onClicked: {
                    frame.forceActiveFocus(); // finishes a field that is being typed in
                    frame.save();
                    frame.closed();
                }
            }

            PageButton {
                objectName: "connectionCancel"
                text: qsTr("Cancel")
                onClicked: frame.closed()
            }
        }
    ]
}
