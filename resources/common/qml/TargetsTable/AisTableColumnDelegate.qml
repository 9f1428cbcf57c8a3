import QtQuick 2.15
import "qrc:/common/qml/Components"

// A cell of the targets table; `format` turns its value into its text.
TableColumnDelegateVimera {
    property var format: value => value

    text: format(styleData.value)
    leftPadding: 8 * sf
}
