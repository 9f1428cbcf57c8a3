import QtQuick 2.15
import "qrc:/common/qml/Components/Dialogs"

// Joins a network that does not announce its name.
DialogBlank {
    id: dialog

    readonly property bool isSecured: security.currentIndex !== 0

    signal chosen(string adapter, string ssid)
    signal closed()

    component DialogRow: FormRow {
        labelWidth: 130 * sf
        labelColor: styles.controls.colorDialogTitleText
    }

    width: content.width + 40 * sf
    height: content.height + 40 * sf

    Column {
        id: content
        anchors.centerIn: parent
        width: 420 * sf
        spacing: 12 * sf

        DialogTitle { width: parent.width; text: qsTr("Hidden network settings:") }

        DialogRow {
            label: qsTr("Wi-fi adapter:")
            FormChoice { id: adapters; model: AccessPointModel; textRole: "NameRole" }
        }

        DialogRow {
            label: qsTr("SSID:")
            FormField { id: name; objectName: "hiddenSsid" }
        }

        DialogRow {
            label: qsTr("Wireless Security:")
            FormChoice { id: security; objectName: "hiddenSecurity"; model: [qsTr("No"), qsTr("WPA/WPA2 Personal")] }
        }

        DialogRow {
            visible: dialog.isSecured
            label: qsTr("Password:")
            SecretField { id: password; fieldName: "hiddenPassword"; eyeColor: styles.controls.colorDialogImageButton }
        }

        DialogButtons {
            anchors.horizontalCenter: parent.horizontalCenter
            buttonWidth: 150 * sf
            buttonHeight: 35 * sf
            applyText: qsTr("Connect")
            applyEnabled: name.text !== ""
            onCancel: dialog.closed()
            onApply: {
                AccessPointModel.connectAp(adapters.currentText, name.text, password.text, dialog.isSecured, true);
                dialog.chosen(adapters.currentText, name.text);
                dialog.closed();
            }
        }
    }
}
