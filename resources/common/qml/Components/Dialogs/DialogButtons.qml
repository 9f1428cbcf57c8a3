import QtQuick 2.15

// The apply and cancel buttons of a dialog.
Grid {
    id: buttons

    property alias applyText: applyButton.text
    property alias applyEnabled: applyButton.enabled
    property bool cancelVisible: true
    property bool isVertical: false
    property real buttonWidth: 150
    property real buttonHeight: 40

    signal apply()
    signal cancel()

    columns: isVertical ? 1 : 2
    spacing: 5

    ButtonDialogVimera {
        id: applyButton
        objectName: "dialogApply"
        width: buttons.buttonWidth
        height: buttons.buttonHeight
        text: qsTr("Apply")
        onClicked: buttons.apply()
    }

    ButtonDialogVimera {
        objectName: "dialogCancel"
        width: buttons.buttonWidth
        height: buttons.buttonHeight
        visible: buttons.cancelVisible
        text: qsTr("Cancel")
        onClicked: buttons.cancel()
    }
}
