import QtQuick 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import ".."

// Allows its action only while the typed text is the operator password.
DialogBlank {
    id: dialog

    property alias title: titleText.text
    property alias applyText: buttons.applyText
    property alias cancelEnabled: buttons.cancelVisible
    readonly property string passFile: ".settingsHash"

    property bool _confirmed: false

    signal apply()
    signal cancel()

    function _check(text) {
        if (!visible || typeof PasswordController === "undefined" || !PasswordController)
            return;
        const result = PasswordController.passwordCheck(passFile, text);
        if (result === 0 || result === 1)
            _confirmed = result === 1;
        else
            _report(qsTr("Incorrect password!"));
    }

    // The settings widget, somewhere above this dialog, owns the information banner.
    function _report(text) {
        for (let item = parent; item; item = item.parent) {
            if (typeof item.showInfo === "function")
                return item.showInfo(text);
        }
        Gui.addMessage(text);
    }

    function _windowCorner() {
        return parent ? parent.mapFromItem(null, 0, 0) : Qt.point(0, 0);
    }

    width: Math.max(buttons.width, titleText.fittingWidth(parent)) + 20 * sf
    height: content.height + 20 * sf

    onVisibleChanged: {
        if (visible) {
            field.forceActiveFocus();
        } else {
            field.text = "";
            eye.checked = false;
            _confirmed = false;
        }
    }

    Keys.enabled: visible && _confirmed
    Keys.onReturnPressed: apply()

    MouseArea {
        property point corner

        width: parent.width
        height: titleText.height + 10 * sf
        cursorShape: Qt.SizeAllCursor
        drag.target: dialog
        drag.minimumX: corner.x
        drag.minimumY: corner.y
        drag.maximumX: corner.x + Window.width - dialog.width
        drag.maximumY: corner.y + Window.height - dialog.height
        onPressed: corner = dialog._windowCorner()
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: dialog.width - 20 * sf
        spacing: 10 * sf

        DialogTitle {
            id: titleText
            width: parent.width
        }

        RowLayout {
            anchors.horizontalCenter: parent.horizontalCenter
            width: buttons.width
            spacing: 10 * sf

            TextEditVimera {
                id: field
                objectName: "dialogField"
                Layout.fillWidth: true
                selectByMouse: false
                echoMode: eye.checked ? TextInput.Normal : TextInput.Password
                onTextChanged: dialog._check(text)
            }

            ConfirmIcon { confirmed: dialog._confirmed }
            EyeButton { id: eye }
        }

        DialogButtons {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5 * sf
            buttonWidth: (cancelVisible ? 150 : 300) * sf
            buttonHeight: 30 * sf
            applyEnabled: dialog._confirmed
            onApply: dialog.apply()
            onCancel: dialog.cancel()
        }
    }
}
