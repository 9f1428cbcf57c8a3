import QtQuick 2.15

// A notice with one button.
DialogBlank {
    id: dialog

    property alias title: titleText.text
    property alias wrapMode: titleText.wrapMode
    property alias applyText: button.text

    signal apply()

    width: Math.max(250 * sf, titleText.fittingWidth(parent)) + 20
    height: titleText.implicitHeight + 30 + 40 * sf

    Keys.enabled: visible
    Keys.onReturnPressed: apply()

    DialogTitle {
        id: titleText
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: button.top; margins: 10 }
    }

    ButtonDialogVimera {
        id: button
        objectName: "dialogApply"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 10 }
        width: 150 * sf
        height: 30 * sf
        text: qsTr("OK")
        onClicked: dialog.apply()
    }
}
