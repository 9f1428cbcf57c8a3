import QtQuick 2.15
import ".."
import "../Internal"

FormDialog {
    property alias model: comboBox.model
    property alias currentIndex: comboBox.currentIndex
    property alias currentText: comboBox.displayText
    property alias editable: comboBox.editable
    property alias validator: comboBox.textValidator
    property alias textRole: comboBox.textRole

    function setFocus() {
        comboBox.forceActiveFocus();
        comboBox.selectText(); // so that a typed name replaces the offered one
    }

    fields: ComboBoxVimera {
        id: comboBox
        objectName: "dialogComboBox"
        width: parent.width
        autoWidth: false
    }
}
