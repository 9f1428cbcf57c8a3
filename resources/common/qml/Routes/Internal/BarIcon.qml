import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"

// An icon button of a bar, which names itself under the pointer.
BarButtonVimera {
    Layout.preferredWidth: height
    ToolTip.visible: hovered && text !== ""
    ToolTip.text: text
}
