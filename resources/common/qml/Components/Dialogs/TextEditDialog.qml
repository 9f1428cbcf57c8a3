import QtQuick 2.15
import ".."

// Asks for one line of text; with `isEchoModeChanging` an eye shows and hides a password.
DialogBlank {
    id: dialog

    property alias title: titleText.text
    property alias applyText: buttons.applyText
    property alias text: field.text
    property alias validator: field.validator
    property alias echoMode: field.echoMode
    property alias isValid: field.isValidate
    property bool isEchoModeChanging: false

    signal apply()
    signal cancel()

    width: Math.max(parent ? 0.7 * parent.width : 0, buttons.width + 20)
    height: titleText.height + 60 + buttons.height + field.height

    Keys.enabled: visible
    Keys.onReturnPressed: apply()

    Column {
        anchors.centerIn: parent
        width: dialog.width - 20
        spacing: 10

        DialogTitle {
            id: titleText
            width: parent.width
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2

            TextEditVimera {
                id: field
                objectName: "dialogField"
                width: dialog.isEchoModeChanging ? buttons.width - eye.width - 2 : dialog.width - 20
                font.pixelSize: 14 * sf
                color: styles.bottomWidget.colorControlText
            }

            EyeButton {
                id: eye
                anchors.verticalCenter: parent.verticalCenter
                visible: dialog.isEchoModeChanging
                onCheckedChanged: field.echoMode = checked ? TextInput.Normal : TextInput.Password
            }
        }

        DialogButtons {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            onApply: dialog.apply()
            onCancel: dialog.cancel()
        }
    }
}
