import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Routes/Internal"

// One stored route in the right panel.
Rectangle {
    id: row

    property bool selected: false
    readonly property int _longestName: 12
    readonly property color _ink: selected ? styles.tableWidget.colorTextHighlighted : styles.tableWidget.colorText

    signal clicked()

    height: Math.round(56 * sf)
    radius: 4 * sf
    color: selected ? styles.tableWidget.colorRowBackgroundHighlighted : styles.tableWidget.colorRowBackgroundSecond
    border.color: styles.bottomWidget.colorBlockSeparator

    MouseArea { anchors.fill: parent; onClicked: row.clicked() }

    Column {
        anchors { left: parent.left; leftMargin: 10 * sf; right: eye.left; verticalCenter: parent.verticalCenter }
        spacing: 3 * sf

        LabelVimera {
            text: NameRole.length > row._longestName ? NameRole.slice(0, row._longestName) + "..." : NameRole
            textFormat: Text.PlainText
            width: parent.width
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            font.pixelSize: 16 * sf
            color: row._ink
        }

        Rectangle { width: parent.width; height: 1; color: row._ink; opacity: 0.25 }

        Row {
            spacing: 8 * sf

            LabelVimera { text: qsTr("Dist."); color: row._ink; opacity: 0.7 }
            LabelVimera {
                text: helpMethods.checkDistanceRead(DistanceRole).toFixed(2) + " " + helpMethods.unitDistanceLabel()
                color: row._ink
            }
        }
    }

    ShowRouteButton {
        id: eye
        anchors.right: parent.right
        width: 44 * sf
        height: parent.height
        row: index
        isShown: ShowRole
        selected: parent.selected
    }
}
