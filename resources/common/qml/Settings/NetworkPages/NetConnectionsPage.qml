import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"

// The network profiles, with the page that edits one laid over them.
Rectangle {
    id: page

    readonly property var editPages: ({
        "802-3-ethernet": "EthernetEditPage.qml",
        "802-11-wireless": "WifiEditPage.qml",
        "bond": "BondEditPage.qml"
    })
    readonly property bool isUnlocked: Gui.isAdminPrivilegesEnabled && !confirmation.visible
    readonly property bool isEditing: editor.status !== Loader.Null
    property int selectedRow: -1

    function edit(type) {
        if (editPages[type])
            editor.source = editPages[type];
    }

    function editRow(row) { edit(NetworkConnModel.fillEditConnectionParams(row)); }

    // The row would now be another profile.
    function forgetSelection() {
        selectedRow = -1;
        confirmation.close();
    }

    color: styles.bottomWidget.colorBackground

    onIsEditingChanged: SettingsModel.btnBackIsVisible = !isEditing
    Component.onDestruction: {
        if (isEditing && SettingsModel && SettingsModel.currentNode.parentNode)
            SettingsModel.btnBackIsVisible = true;
    }

    Connections {
        target: NetworkConnModel
        function onRowsInserted() { page.forgetSelection(); }
        function onRowsRemoved() { page.forgetSelection(); }
        function onModelReset() { page.forgetSelection(); }
    }

    ListView {
        id: list
        objectName: "connectionList"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        visible: !page.isEditing
        enabled: page.isUnlocked
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: NetworkConnModel
        section.property: "TypeRole"
        section.delegate: ListHeading { width: list.width; text: section }

        delegate: ListLine {
            width: list.width
            row: index
            indent: 24 * sf
            text: model.NameRole
            selected: index === page.selectedRow
            onClicked: page.selectedRow = index
            onDoubleClicked: page.editRow(index)

            LineButton {
                objectName: "connectionToggle"
                visible: model.NeedForActivationRole
                text: model.ActiveStateRole ? qsTr("Disconnect") : qsTr("Connect")
                onClicked: NetworkConnModel.toggleConnection(index)
            }
        }

        ScrollBar.vertical: ThemedScrollBar {}
    }

    EmptyNote {
        visible: list.visible && list.count === 0
        text: NetworkConnModel.isServiceAvailable ? qsTr("No connections") : qsTr("The network service is not available")
    }

    PageBar {
        id: bar
        visible: !page.isEditing

        PageButton {
            objectName: "connectionAdd"
            enabled: page.isUnlocked
            text: qsTr("Add")
            onClicked: kinds.open()

            Popup {
                id: kinds
                y: -height - 4 * sf
                padding: 4 * sf
                background: Rectangle { radius: 3 * sf; color: styles.controls.colorDialogBackground }
                onAboutToShow: kindButtons.model = NetworkConnModel.getCreatedConnectionTypes()

                contentItem: Column {
                    spacing: 4 * sf

                    Repeater {
                        id: kindButtons

                        ButtonDialogVimera {
                            width: 130 * sf
                            height: 32 * sf
                            text: modelData
                            onClicked: {
                                kinds.close();
                                page.edit(NetworkConnModel.prepareConnectionParams(index));
                            }
                        }
                    }
                }
            }
        }

        PageButton {
            objectName: "connectionDelete"
            enabled: page.isUnlocked && page.selectedRow >= 0
            text: qsTr("Delete")
            onClicked: {
                confirmation.title = qsTr("Delete connection '") + NetworkConnModel.getConnectionName(page.selectedRow) + "'?";
                confirmation.open();
            }
        }

        PageButton {
            objectName: "connectionSettings"
            enabled: page.isUnlocked && page.selectedRow >= 0
            text: qsTr("Settings")
            onClicked: page.editRow(page.selectedRow)
        }
    }

    Loader {
        id: editor
        anchors.fill: parent
    }

    Connections {
        target: editor.item
        function onClosed() { editor.source = ""; }
    }

    SimpleDialog {
        id: confirmation
        applyText: qsTr("Delete")
        onCancel: close()
        onApply: {
            NetworkConnModel.deleteConnection(page.selectedRow);
            page.forgetSelection();
        }
    }
}
