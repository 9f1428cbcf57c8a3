import QtQuick 2.15
import QtQuick.Controls 2.15
import ApplicationType 1.0
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"

// The networks that each Wi-Fi adapter sees.
Rectangle {
    id: page

    readonly property bool hasDialog: passDialog.visible || hiddenDialog.active
    property string selectedDevice: ""
    property string selectedSsid: ""

    function select(device, ssid) {
        selectedDevice = device;
        selectedSsid = ssid;
    }

    color: styles.bottomWidget.colorBackground

    Component.onCompleted: AccessPointModel.scanNetwork()

    Connections {
        target: AccessPointModel
        function onShowPassDialog() { passDialog.open(); }
    }

    ListView {
        id: devices
        objectName: "wifiDevices"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        enabled: !page.hasDialog
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: AccessPointModel

        delegate: Column {
            id: device

            readonly property string name: model.NameRole
            readonly property var entries: model.ApPointsRole
            property bool isFolded: false

            ListHeading {
                width: devices.width
                height: 38 * sf
                text: qsTr("Device: ") + device.name + " " + model.StateRole + model.ActiveApRole

                MouseArea {
                    anchors.fill: parent
                    onDoubleClicked: device.isFolded = !device.isFolded
                }

                LineButton {
                    objectName: "wifiDisconnect"
                    visible: model.ConnectedRole
                    text: qsTr("Disconnect")
                    onClicked: AccessPointModel.disconnectDevice(index)
                }
            }

            Repeater {
                model: device.isFolded ? [] : device.entries

                AccessPointLine {
                    width: devices.width
                    row: index
                    entry: modelData
                    selected: page.selectedDevice === device.name && page.selectedSsid === ssid
                    onClicked: page.select(device.name, ssid)
                    onConnectRequested: passDialog.open()
                }
            }
        }

        ScrollBar.vertical: ThemedScrollBar {}
    }

    EmptyNote {
        visible: devices.count === 0 && !page.hasDialog
        text: qsTr("Wi-Fi unavailable")
    }

    PageBar {
        id: bar
        enabled: !page.hasDialog

        PageButton {
            objectName: "wifiUpdate"
            text: qsTr("Update")
            onClicked: AccessPointModel.scanNetwork()
        }

        PageButton {
            objectName: "wifiConnectHidden"
            enabled: Gui.isAdminPrivilegesEnabled
            text: qsTr("Connect to a hidden network")
            onClicked: hiddenDialog.active = true
        }
    }

    DialogBlank {
        id: passDialog
        objectName: "wifiPassDialog"

        function confirm() {
            AccessPointModel.connectAp(page.selectedDevice, page.selectedSsid, password.text, true, false);
            visible = false;
        }

        width: passContent.width + 90 * sf
        height: passContent.height + 40 * sf

        onVisibleChanged: {
            password.reset();
            if (visible)
                password.takeFocus();
        }

        Keys.onReturnPressed: confirm()
        Keys.onEnterPressed: confirm()
        Keys.onEscapePressed: close()

        // A touch screen has no Escape key.
        ImageButton {
            objectName: "wifiPassClose"
            anchors { right: parent.right; top: parent.top; margins: 8 * sf }
            width: 20 * sf
            height: width
            source: "qrc:/icons/x-lg.svg"
            color: styles.controls.colorDialogImageButton
            onClicked: passDialog.close()
        }

        Column {
            id: passContent
            anchors.centerIn: parent
            spacing: 14 * sf

            DialogTitle { text: qsTr("Enter the password to connect to the network") }

            SecretField {
                id: password
                anchors.horizontalCenter: parent.horizontalCenter
                fieldName: "wifiKey"
                eyeColor: styles.controls.colorDialogImageButton
            }

            DialogButtons {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: Gui.getApplicationType() !== ApplicationType.Vimera_Brix
                applyText: qsTr("Connect")
                onApply: passDialog.confirm()
                onCancel: passDialog.close()
            }
        }
    }

    Loader {
        id: hiddenDialog
        anchors.centerIn: parent
        active: false

        sourceComponent: ConnectToHideDialog {
            visible: true
            onChosen: page.select(adapter, ssid)
            onClosed: hiddenDialog.active = false
        }
    }
}
