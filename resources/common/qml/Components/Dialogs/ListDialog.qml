import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."
import "../Internal"

// Shows a list of texts; with `multyselect` the operator picks rows into `selectedItems`, a Set of indices.
DialogBlank {
    id: dialog

    property alias title: titleText.text
    property alias applyText: buttons.applyText
    property alias listModel: list.model
    property var selectedItems: new Set()
    property bool multyselect: false
    property bool isApplyEnabledOnEmptyList: true

    signal apply()
    signal cancel()

    function clearSelection() {
        selectedItems = new Set();
    }

    // A new set each time, so that bindings see the change.
    function _toggle(row) {
        const rows = new Set(selectedItems);
        if (!rows.delete(row))
            rows.add(row);
        selectedItems = rows;
    }

    width: Math.max(buttons.width, titleText.fittingWidth(parent)) + 20
    height: titleText.height + 40 + buttons.height + 160 * sf

    Keys.enabled: visible
    Keys.onReturnPressed: {
        if (buttons.applyEnabled)
            apply();
    }

    DialogTitle {
        id: titleText
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
    }

    FieldBackground {
        anchors { left: parent.left; right: parent.right; top: titleText.bottom; bottom: buttons.top; margins: 10 }

        ListView {
            id: list
            anchors { fill: parent; margins: 4; leftMargin: 10; rightMargin: 10 }
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ThemedScrollBar {}

            delegate: Rectangle {
                id: row

                readonly property bool selected: dialog.multyselect && dialog.selectedItems.has(index)

                objectName: "dialogRow" + index
                width: list.width
                height: label.height + 5 * sf
                color: selected ? styles.controls.colorDialogBackground : "transparent"

                BoldText {
                    id: label
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    leftPadding: 10
                    rightPadding: 10
                    text: "• " + modelData
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    font.pixelSize: 14 * sf
                    color: row.selected ? styles.controls.colorTextHighlighted : styles.controls.colorText
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: dialog.multyselect
                    onClicked: dialog._toggle(index)
                }
            }
        }
    }

    DialogButtons {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 10 }
        applyEnabled: dialog.isApplyEnabledOnEmptyList || dialog.selectedItems.size > 0
        onApply: dialog.apply()
        onCancel: dialog.cancel()
    }
}
