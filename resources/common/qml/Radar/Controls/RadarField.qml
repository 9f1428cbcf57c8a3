import QtQuick 2.15
import "qrc:/common/qml/Components"

// One cell of a RadarGroup: a label with a control under it. All cells have their controls on one line.
Item {
    default property alias control: holder.data
    property alias text: label.text

    width: 220 * sf
    height: 56 * sf

    LabelVimera {
        id: label
        anchors { bottom: holder.top; bottomMargin: 2 * sf }
        width: parent.width
        height: implicitHeight
        wrapMode: Text.WordWrap
    }

    Item {
        id: holder
        anchors.bottom: parent.bottom
        width: parent.width
        height: 24 * sf
    }
}
