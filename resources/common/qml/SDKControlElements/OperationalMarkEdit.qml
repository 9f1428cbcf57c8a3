import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"

// Edits the name and description of one event mark, beside the mark.
ChartPopup {
    id: root

    // The mark shown; -1 for none.
    property int number: -1

    function show(x, y, number, name, text) {
        if (root.number === number)
            return
        root.number = number
        nameEdit.text = name
        descriptionEdit.text = text
        showAt(x, y)
    }

    function hide() {
        visible = false
        number = -1
        nameEdit.text = ""
        descriptionEdit.text = ""
    }

    function save() {
        if (number !== -1 && LogbookEventsModel.updateMark(number, nameEdit.text, descriptionEdit.text))
            hide()
    }

    width: 250 * sf
    height: 150 * sf

    ColumnLayout {
        anchors { fill: parent; margins: 5 }

        RowLayout {
            LabelVimera { text: qsTr("Name:") }
            TextEditVimera {
                id: nameEdit
                objectName: "markName"
                Layout.fillWidth: true
            }
        }
        LabelVimera { text: qsTr("Description:") }
        TextAreaVimera {
            id: descriptionEdit
            objectName: "markDescription"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            SmartButtonVimera {
                objectName: "markSave"
                buttonIconSource: "qrc:/common/icons/check.svg"
                onClicked: root.save()
            }
            SmartButtonVimera {
                objectName: "markClose"
                buttonIconSource: "qrc:/common/icons/close.svg"
                onClicked: root.hide()
            }
        }
    }
}
