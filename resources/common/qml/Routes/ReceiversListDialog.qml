import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Components/Internal"

// Chooses the stations that get a route, and the format of its file.
DialogBlank {
    id: dialog

    property alias title: titleText.text
    property alias applyText: applyButton.text
    // Each entry is a name and an SFI, joined by a semicolon.
    property var listModel: []
    property var selectedItems: new Set()
    property bool multyselect: false
    property bool isApplyEnabledOnEmptyList: true
    readonly property bool isRtz: format.currentIndex === 0

    signal apply()
    signal sendAll()
    signal cancel()

    component Choice: ButtonDialogVimera {
        width: 112 * sf
        height: 32 * sf
    }

    function _toggle(row) {
        const rows = new Set(selectedItems);
        if (!rows.delete(row))
            rows.add(row);
        selectedItems = rows;
    }

    objectName: "receiversDialog"
    width: form.width + 20
    height: form.height + 20
    onVisibleChanged: {
        selectedItems = new Set();
        if (visible)
            forceActiveFocus();
    }
    Keys.enabled: visible
    Keys.onReturnPressed: if (applyButton.enabled) apply()

    Column {
        id: form
        anchors.centerIn: parent
        width: buttons.width
        spacing: 8 * sf

        Row {
            spacing: 8 * sf

            DialogTitle { height: format.height; text: qsTr("Format:") }
            ComboBoxVimera { id: format; objectName: "routeFormat"; width: 90 * sf; model: ["RTZ", "RTZP"] }
        }

        DialogTitle { id: titleText; width: parent.width }

        FieldBackground {
            width: parent.width
            height: 100 * sf

            ListView {
                id: list
                anchors { fill: parent; margins: 4 }
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: dialog.listModel
                ScrollBar.vertical: ThemedScrollBar {}

                delegate: Rectangle {
                    readonly property bool selected: dialog.selectedItems.has(index)

                    objectName: "receiver" + index
                    width: list.width
                    height: 24 * sf
                    color: selected ? styles.tableWidget.colorRowBackgroundHighlighted : "transparent"

                    LabelVimera {
                        anchors { fill: parent; leftMargin: 8 * sf }
                        text: "• " + modelData.replace(/;([^;]*)$/, " ($1)")
                        color: parent.selected ? styles.tableWidget.colorTextHighlighted : styles.controls.colorText
                    }

                    MouseArea { anchors.fill: parent; enabled: dialog.multyselect; onClicked: dialog._toggle(index) }
                }
            }
        }

        Row {
            id: buttons
            spacing: 5

            Choice {
                id: applyButton
                objectName: "dialogApply"
                text: qsTr("Apply")
                enabled: dialog.isApplyEnabledOnEmptyList || dialog.selectedItems.size > 0
                onClicked: dialog.apply()
            }
            Choice { objectName: "sendAll"; text: qsTr("Send all"); onClicked: dialog.sendAll() }
            Choice { objectName: "dialogCancel"; text: qsTr("Cancel"); onClicked: dialog.cancel() }
        }
    }
}
