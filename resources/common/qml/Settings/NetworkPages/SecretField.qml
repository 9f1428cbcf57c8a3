import QtQuick 2.15
import "qrc:/common/qml/Components/Dialogs"

// A password field with the eye that reveals it.
Row {
    id: control

    property alias text: field.text
    property alias fieldName: field.objectName
    property alias eyeColor: eye.color

    signal finished()

    function reset() {
        field.text = "";
        eye.checked = false;
    }

    function takeFocus() { field.forceActiveFocus(); }

    spacing: 8 * sf

    FormField {
        id: field
        echoMode: eye.checked ? TextInput.Normal : TextInput.Password
        onFinished: control.finished()
    }

    EyeButton {
        id: eye
        anchors.verticalCenter: parent.verticalCenter
        color: styles.bottomWidget.colorText
    }
}
