import QtQuick 2.15
import "qrc:/common/qml/Components"

// A label, with the controls that it names to its right.
Row {
    property alias label: caption.text
    property alias labelColor: caption.color
    property alias labelWidth: caption.width

    spacing: 8 * sf

    LabelVimera {
        id: caption
        width: 180 * sf
        height: 24 * sf
    }
}
