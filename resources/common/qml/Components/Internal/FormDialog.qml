import QtQuick 2.15
import "../Dialogs"

// A dialog of a title, a column of `fields` and the two buttons, centred in a frame of fixed size.
DialogBlank {
    id: dialog

    property alias title: titleText.text
    property alias applyText: buttons.applyText
    property alias btnApplyEnabled: buttons.applyEnabled
    property alias btnCancelVisible: buttons.cancelVisible
    property alias titleSize: titleText.font.pixelSize
    property alias fields: fieldColumn.data

    signal apply()
    signal cancel()

    width: Math.max(400 * sf, buttons.width + 40)
    height: Math.max(200 * sf, form.height + 20)

    Column {
        id: form
        anchors.centerIn: parent
        width: dialog.width - 40
        spacing: 10

        DialogTitle {
            id: titleText
            width: parent.width
            font.pixelSize: 18 * sf
        }

        Column {
            id: fieldColumn
            width: parent.width
            spacing: 10
        }

        DialogButtons {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            buttonWidth: 160
            onApply: dialog.apply()
            onCancel: dialog.cancel()
        }
    }
}
