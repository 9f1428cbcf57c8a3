import QtQuick 2.15

// A question with an apply and a cancel button.
DialogBlank {
    id: dialog

    property alias title: titleText.text
    property alias wrapMode: titleText.wrapMode
    property alias applyText: buttons.applyText
    property alias isVertical: buttons.isVertical

    signal apply()
    signal cancel()

    width: Math.max(buttons.width, titleText.fittingWidth(parent)) + 20
    height: titleText.implicitHeight + 40 + buttons.height

    Keys.enabled: visible
    Keys.onReturnPressed: apply()

    DialogTitle {
        id: titleText
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: 10 }
    }

    DialogButtons {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 10 }
        buttonWidth: 150 * sf
        buttonHeight: 35 * sf
        onApply: dialog.apply()
        onCancel: dialog.cancel()
    }
}
