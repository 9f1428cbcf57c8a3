import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"

// Asks whether to reboot or turn off, and takes all input meanwhile.
MouseArea {
    id: dialog
    objectName: "offDialog"

    readonly property int rebootCode: 1
    readonly property int turnOffCode: 2

    function open() {
        visible = true;
        forceActiveFocus();
    }

    function close() {
        focus = false;
        visible = false;
    }

    component Choice: ButtonDialogVimera {
        width: 140 * sf
        height: 44 * sf
    }

    visible: false
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel.accepted = true

    Keys.onEscapePressed: close()
    Keys.onPressed: event.accepted = true

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.65
    }

    DialogBlank {
        visible: true
        width: content.width + 48 * sf
        height: content.height + 48 * sf

        Column {
            id: content
            anchors.centerIn: parent
            spacing: 16 * sf

            ImageColored {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48 * sf
                height: width
                source: "qrc:/icons/power.svg"
                color: styles.controls.colorDialogTitleText
            }

            DialogTitle {
                width: choices.width
                font.pixelSize: 22 * sf
                text: qsTr("Turn off?")
            }

            Row {
                id: choices
                spacing: 8 * sf

                Choice { objectName: "offReboot"; text: qsTr("Reboot"); onClicked: CommonModel.exitApp(dialog.rebootCode) }
                Choice { objectName: "offTurnOff"; text: qsTr("Turn off"); onClicked: CommonModel.exitApp(dialog.turnOffCode) }
                Choice { objectName: "offCancel"; text: qsTr("Cancel"); onClicked: dialog.close() }
            }
        }
    }
}
