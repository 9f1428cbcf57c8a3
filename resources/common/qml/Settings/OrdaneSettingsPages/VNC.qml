import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "../NetworkPages"
import "../NetworkPages/Addresses.js" as Addresses

// Remote assistance: the tunnels, the firewall and the server. Only the operator's own edits go to the service.
Rectangle {
    id: page

    function fill() {
        firewall.text = qsTr("FW status") + ": " + VncModel.getFwStatus();
        vncStatus.text = qsTr("VNC tunnel status") + ": " + VncModel.getVcnTunnelStatus();
        sshStatus.text = qsTr("SSH tunnel status") + ": " + VncModel.getSshTunnelStatus();
        vncButton.text = VncModel.getVncCloseState() ? qsTr("Open VNC tunnel") : qsTr("Close VNC tunnel");
        sshButton.text = VncModel.getSshCloseState() ? qsTr("Open SSH tunnel") : qsTr("Close SSH tunnel");
        // The service's echo of an earlier keystroke must not undo a later one.
        if (!host.isBeingTyped)
            host.text = VncModel.getHost();
        if (!login.isBeingTyped)
            login.text = VncModel.getLogin();
        port.show(VncModel.getPort());
        sshPort.show(VncModel.getSshPort());
        messages.model = VncModel.getMessages();
        messages.positionViewAtEnd();
    }

    component TypedField: FormField {
        property bool isBeingTyped: false

        onTextEdited: isBeingTyped = true
        onFinished: isBeingTyped = false
    }

    component PortBox: QuantityBox {
        from: 1
        to: 65534
        decimals: 0
        controlStep: 1
    }

    color: styles.bottomWidget.colorBackground

    Component.onCompleted: {
        VncModel.refresh();
        fill();
    }

    Connections {
        target: VncModel
        function onChanged() { page.fill(); }
    }

    ScrollingPage {
        id: form
        anchors { left: parent.left; top: parent.top; bottom: bar.top }
        width: 460 * sf

        Column {
            spacing: 10 * sf

            LabelVimera { id: firewall }
            LabelVimera { id: vncStatus }
            LabelVimera { id: sshStatus }

            Column {
                spacing: 10 * sf
                enabled: Gui.isAdminPrivilegesEnabled

                FormRow {
                    label: qsTr("Host")

                    TypedField {
                        id: host
                        objectName: "vncHost"
                        placeholderText: "000.000.000.000"
                        validator: RegularExpressionValidator { regularExpression: Addresses.address }
                        onTextEdited: {
                            if (acceptableInput)
                                VncModel.setHost(text);
                        }
                        onFinished: {
                            if (!acceptableInput)
                                text = VncModel.getHost();
                        }
                    }
                }

                FormRow {
                    label: qsTr("Port")
                    PortBox { id: port; boxName: "vncPort"; onEdited: VncModel.setPort(number) }
                }

                FormRow {
                    label: qsTr("Login")
                    TypedField { id: login; objectName: "vncLogin"; onTextEdited: VncModel.setLogin(text) }
                }

                FormRow {
                    label: qsTr("SSH local port")
                    PortBox { id: sshPort; boxName: "vncSshPort"; onEdited: VncModel.setSshPort(number) }
                }
            }
        }
    }

    Rectangle {
        anchors { left: form.right; right: parent.right; top: parent.top; bottom: bar.top; margins: 10 * sf }
        radius: 3 * sf
        color: styles.controls.colorBackground

        ListView {
            id: messages
            objectName: "vncMessages"
            anchors { fill: parent; margins: 8 * sf }
            spacing: 4 * sf
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            delegate: Text {
                width: messages.width
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: fontDroid.name
                font.pixelSize: 12 * sf
                color: styles.controls.colorText
            }

            ScrollBar.vertical: ThemedScrollBar {}
        }
    }

    PageBar {
        id: bar

        Row {
            spacing: 8 * sf
            enabled: Gui.isAdminPrivilegesEnabled

            PageButton { text: qsTr("Append FW exclude"); onClicked: VncModel.appendExcludeFw() }
            PageButton { text: qsTr("Restart FW"); onClicked: VncModel.restartFw() }
            PageButton { id: vncButton; onClicked: VncModel.toggleVnc() }
            PageButton { id: sshButton; onClicked: VncModel.toggleSsh() }
        }
    }
}
