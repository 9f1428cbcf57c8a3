import QtQuick 2.15
import "qrc:/common/qml/Components"

// A cell of the targets table; `format` turns its value into its text.
TableColumnDelegateVimera {
    property var format: value => value
    property bool compact: false

    text: format(styleData.value)
    leftPadding: (compact ? 4 : 8) * sf
    font.pixelSize: (compact ? 12 : 14) * sf
}
