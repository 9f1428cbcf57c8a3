import QtQuick 2.15
import ".."
import "../Internal"

FormDialog {
    property alias model: comboBox.model
    property alias comboCurrentIndex: comboBox.currentIndex
    property alias comboDisplayText: comboBox.displayText
    property alias editable: comboBox.editable
    property alias validator: comboBox.textValidator
    property alias editText: field.text

    function setFocus() {
        comboBox.forceActiveFocus();
    }

    fields: [
        ComboBoxVimera {
            id: comboBox
            objectName: "dialogComboBox"
            width: parent.width
            autoWidth: false
        },
        TextEditVimera {
            id: field
            objectName: "dialogField"
            width: parent.width
            font.pixelSize: 14 * sf
            color: styles.bottomWidget.colorControlText
        }
    ]
}
