import QtQuick 2.15
import "qrc:/common/qml/Components"

// A text cell of a route table.
TableColumnDelegateVimera {
    leftPadding: 4 * sf
    wrapMode: Text.WordWrap
}
