import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/AisTarget/TargetFormat.js" as Format

// A column of the targets table, as wide as its share of the table.
TableViewColumn {
    id: column

    property real share: 90
    property var format: value => Format.text(value)

    width: Math.floor(share * (__view ? __view.columnUnit : 1))
    movable: false
    delegate: AisTableColumnDelegate {
        format: column.format
        compact: !!column.__view && column.__view.compact
    }
}
