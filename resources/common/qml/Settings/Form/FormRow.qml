import QtQuick 2.15
import "qrc:/common/qml/Components"

// A label and, beside it, the controls given as children.
FormSetting {
    default property alias controls: slot.data
    property alias label: caption.text
    property alias tooltipId: caption.tooltipId
    readonly property real controlWidth: 210 * sf

    height: Math.max(32 * sf, caption.implicitHeight + 6 * sf)

    LabelVimera {
        id: caption
        width: parent.width - slot.width - 10 * sf
        height: parent.height
        wrapMode: Text.WordWrap
    }

    Row {
        id: slot
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: controlWidth
        spacing: 8 * sf
    }
}
