import QtQuick 2.15
import "qrc:/common/qml/Components"
import "Addresses.js" as Addresses

// The addresses and masks of the profile that is being edited.
Column {
    id: table

    readonly property var entries: NetworkConnModel.editConnectionIp4List
    readonly property real cellWidth: 117 * sf
    // Row by row.
    readonly property var cells: Array.from(grid.children).filter(child => child.column !== undefined)
    property int lastFocusedRow: -1

    spacing: 6 * sf

    Row {
        spacing: grid.spacing

        LabelVimera { width: table.cellWidth; height: 24 * sf; text: qsTr("IP:") }
        LabelVimera { width: table.cellWidth; height: 24 * sf; text: qsTr("Mask:") }
    }

    Grid {
        id: grid
        columns: 2
        spacing: 6 * sf

        // By count, so that finishing one cell does not rebuild the one that the operator has just clicked.
        Repeater {
            model: 2 * table.entries.length

            FormField {
                readonly property int row: Math.floor(index / 2)
                readonly property int column: index % 2

                objectName: (column === 0 ? "ip4Address" : "ip4Mask") + row
                width: table.cellWidth
                text: (table.entries[row] || "/").split("/")[column] || ""
                placeholderText: column === 0 ? "192.168.1.1" : "255.255.255.0"
                validator: RegularExpressionValidator {
                    regularExpression: column === 0 ? Addresses.address : Addresses.netmask
                }
                onTextChanged: validate()
                onFinished: NetworkConnModel.editIp4Address(row, column, text)
                onActiveFocusChanged: {
                    if (activeFocus)
                        table.lastFocusedRow = row;
                }
            }
        }
    }

    Row {
        spacing: grid.spacing

        ButtonVimera {
            objectName: "ip4Add"
            width: table.cellWidth
            text: "+"
            onClicked: NetworkConnModel.addIp4Address()
        }

        ButtonVimera {
            objectName: "ip4Remove"
            width: table.cellWidth
            enabled: table.lastFocusedRow >= 0
            text: "-"
            onClicked: {
                NetworkConnModel.removeIp4Address(table.lastFocusedRow);
                table.lastFocusedRow = -1;
            }
        }
    }
}
