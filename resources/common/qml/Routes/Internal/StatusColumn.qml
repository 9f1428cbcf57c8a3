import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"

// A column of the route check's verdicts.
TableViewColumn {
    id: column

    property bool clickable: false

    signal findingsRequested(int row)

    width: 30 * sf
    resizable: false
    movable: false
    delegate: Item {
        PaletteImage {
            objectName: "checkStatus" + styleData.row
            anchors.centerIn: parent
            width: 20 * sf
            height: width
            area: "Routes"
            file: (["Cross", "Check", "FlashOrange", "FlashYellow", "FlashRed"][styleData.value] || "Cross") + ".png"

            MouseArea {
                anchors.fill: parent
                enabled: column.clickable && styleData.value >= 2
                onClicked: column.findingsRequested(styleData.row)
            }
        }
    }
}
