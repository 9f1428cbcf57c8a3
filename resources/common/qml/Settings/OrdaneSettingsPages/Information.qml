import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "../NetworkPages"

// What is installed here, with the update check, the service reboots and the operator password.
Rectangle {
    id: page

    // The host's exit codes.
    readonly property int serviceModeCode: 0
    readonly property int updateCode: 3
    readonly property int screenTestCode: 4
    readonly property int privilegedScreenTestCode: 5

    readonly property bool hasDialog: updateDialog.visible || serviceDialog.visible || screenTestDialog.visible

    function reportUpdateCheck(exitCode, exitStatus) {
        const texts = {
            1: qsTr("No updates are required"),
            2: qsTr("Update not found"),
            3: qsTr("Update error: Check the system time")
        };
        if (exitStatus !== 0)
            SettingsModel.showInfo(qsTr("Update checker error"));
        else if (exitCode === 0)
            updateDialog.open();
        else
            SettingsModel.showInfo(texts[exitCode] || qsTr("Update check error"));
    }

    function changePassword() {
        const file = serviceDialog.passFile;
        if (PasswordController.passwordCheck(file, oldPassword.text) !== 1)
            return SettingsModel.showInfo(qsTr("Incorrect password!"));
        if (newPassword.text !== repeatedPassword.text)
            return SettingsModel.showInfo(qsTr("The new passwords do not match"));
        if (!PasswordController.passwordChange(file, newPassword.text))
            return SettingsModel.showInfo(qsTr("The password could not be saved"));
        [oldPassword, newPassword, repeatedPassword].forEach(field => field.reset());
        SettingsModel.showInfo(qsTr("The password has been changed"));
    }

    component Fact: FormRow {
        property alias value: valueLabel.text

        LabelVimera { id: valueLabel; height: 24 * sf }
    }

    component RebootDialog: PasswordDialog {
        property int exitCode

        applyText: qsTr("Reboot")
        onCancel: close()
        onApply: {
            close();
            CommonModel.exitApp(exitCode);
        }
    }

    color: styles.bottomWidget.colorBackground

    Connections {
        target: ExternalDevices
        function onCheckUpdatesFinished(exitCode, exitStatus) { page.reportUpdateCheck(exitCode, exitStatus); }
    }

    ScrollingPage {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        enabled: !page.hasDialog

        Column {
            spacing: 10 * sf

            BarLabelVimera { text: SystemInfoModel.applicationName }
            Fact { label: qsTr("Version"); value: SystemInfoModel.version }
            Fact { label: qsTr("SFI talker"); value: SystemInfoModel.sfiTalker }
            Fact { label: qsTr("Bridge role"); value: MasterSlaveHandler.isMaster ? qsTr("Master") : qsTr("Slave") }

            BarLabelVimera { topPadding: 16 * sf; text: qsTr("Operator password") }

            FormRow {
                label: qsTr("Current password")
                SecretField { id: oldPassword; fieldName: "oldPassword" }
            }

            FormRow {
                label: qsTr("New password")
                SecretField { id: newPassword; fieldName: "newPassword" }
            }

            FormRow {
                label: qsTr("Repeat new password")
                SecretField { id: repeatedPassword; fieldName: "repeatedPassword" }
            }

            FormRow {
                PageButton {
                    objectName: "changePassword"
                    enabled: newPassword.text !== ""
                    text: qsTr("Change password")
                    onClicked: page.changePassword()
                }
            }
        }
    }

    PageBar {
        id: bar
        enabled: !page.hasDialog
        note: ""

        PageButton {
            objectName: "checkUpdates"
            text: qsTr("Check & update")
            onClicked: ExternalDevices.checkUpdates()
        }

        PageButton {
            objectName: "serviceMode"
            text: qsTr("Service mode")
            onClicked: Gui.isAdminPrivilegesEnabled ? CommonModel.exitApp(page.serviceModeCode) : serviceDialog.open()
        }

        PageButton {
            objectName: "screenTest"
            text: qsTr("Screen test")
            onClicked: Gui.isAdminPrivilegesEnabled ? CommonModel.exitApp(page.privilegedScreenTestCode) : screenTestDialog.open()
        }
    }

    SimpleDialog {
        id: updateDialog
        title: qsTr("New Updates found. Update system?\nSystem will reboot.")
        applyText: qsTr("Update")
        onCancel: close()
        onApply: {
            close();
            CommonModel.exitApp(page.updateCode);
        }
    }

    RebootDialog { id: serviceDialog; title: qsTr("Reboot in service mode"); exitCode: page.serviceModeCode }
    RebootDialog { id: screenTestDialog; title: qsTr("Reboot for screen test"); exitCode: page.screenTestCode }
}
