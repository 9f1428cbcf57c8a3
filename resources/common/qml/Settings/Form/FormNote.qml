import QtQuick 2.15
import "qrc:/common/qml/Components"

// An explanation between or under the rows.
LabelVimera {
    width: parent ? parent.width : 0
    height: implicitHeight
    topPadding: 6 * sf
    bottomPadding: 4 * sf
    opacity: 0.8
    wrapMode: Text.WordWrap
    font.bold: false
}
