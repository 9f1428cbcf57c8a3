import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"

// A column of a LogbookTable, whose cells are one line of text.
TableViewColumn {
    id: column

    // The least width, before scaling; the table shares out what room is left.
    property real span: 100
    // The key in the model's `visibilityColumns` that shows it; empty for a column that is always there.
    property string key: ""
    property int tooltipId: -1
    property var format: value => value

    readonly property real wantedWidth: span * sf
    readonly property int automaticWidth: Math.floor(wantedWidth * (__view ? __view.stretch : 1))

    width: automaticWidth
    visible: key === "" || (__view !== null && __view.isOn(key))
    movable: false

    delegate: TableColumnDelegateVimera {
        leftPadding: 8 * sf
        rightPadding: 4 * sf
        horizontalAlignment: styleData.textAlignment
        text: styleData.value === undefined || styleData.value === null || styleData.value === ""
              ? "" : column.format(styleData.value)
    }
}
