import QtQuick 2.15
import Tooltips 1.0
import "qrc:/common/qml/Components"

// A titled table of the echo sounder's live values.
Column {
    id: table

    property string title
    property var titles: []
    property var values: []
    property var offsetRows: [] // those whose titles speak of an offset

    width: 380 * sf

    LabelVimera {
        height: 26 * sf
        text: table.title
        font.pixelSize: 14 * sf
    }

    Repeater {
        model: table.titles

        delegate: Rectangle {
            width: table.width
            height: 28 * sf
            color: index % 2 === 0 ? styles.tableWidget.colorRowBackgroundSecond
                                   : styles.tableWidget.colorRowBackgroundFirst

            LabelVimera {
                anchors { left: parent.left; leftMargin: 8 * sf; verticalCenter: parent.verticalCenter }
                text: modelData
                textFormat: Text.RichText
                color: styles.tableWidget.colorText
                tooltipId: table.offsetRows.includes(index) ? TooltipController.OFFSET : -1
            }
            LabelVimera {
                objectName: table.objectName + index
                anchors { right: parent.right; rightMargin: 8 * sf; verticalCenter: parent.verticalCenter }
                text: table.values[index] || ""
                color: styles.tableWidget.colorText
            }
        }
    }
}
