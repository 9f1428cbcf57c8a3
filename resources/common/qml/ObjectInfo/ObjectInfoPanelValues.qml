import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// The tidal stream for each hour from six before high or low water to six after.
Flickable {
    id: root

    property string panelValues: ObjectTableModel.panelValues
    // Identifier, name, reference water, then a direction and a rate for each hour.
    property var fields: []

    readonly property int _hoursEachSide: 6
    readonly property int _firstPair: 3
    readonly property int _fieldCount: 29
    readonly property real _rowHeight: Math.round(25 * sf)
    readonly property real _columnWidth: Math.round(100 * sf)

    function field(index, suffix) {
        return index < fields.length ? fields[index].trim() + (suffix || "") : "";
    }

    function _read() {
        const parts = panelValues.split(",");
        if (parts.length === _fieldCount)
            fields = parts;
    }

    // Neighbours share a line.
    component Cell: Item {
        property alias text: label.text
        property int rows: 1
        property int columns: 1

        width: columns * root._columnWidth
        height: rows * root._rowHeight

        Rectangle {
            width: parent.width + 1
            height: parent.height + 1
            color: "transparent"
            border.color: styles.bottomWidget.colorLines
        }

        Text {
            id: label
            anchors.fill: parent
            leftPadding: 10
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: styles.bottomWidget.colorText
            font.family: fontSemiBold.name
            font.weight: Font.Medium
            font.pixelSize: 14 * sf
        }
    }

    objectName: "tidalPanel"
    contentWidth: Math.max(width, table.width + 2 * table.y)
    contentHeight: table.height + 2 * table.y
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ThemedScrollBar {}
    ScrollBar.horizontal: ThemedScrollBar {}

    onPanelValuesChanged: _read()
    Component.onCompleted: _read()

    Column {
        id: table
        x: Math.round((root.contentWidth - width) / 2)
        y: Math.round(10 * sf)

        Cell { columns: 4; text: qsTr("Tidal Station: ") + root.field(1) }
        Cell { columns: 4; text: qsTr("Station Identifier: ") + root.field(0) }

        Row {
            Repeater {
                model: ["", qsTr("Hours"), qsTr("Direction of stream (degrees)"), qsTr("Rates at spring tide (knots)")]

                Cell { rows: 3; text: modelData }
            }
        }

        Row {
            Column {
                Cell { rows: root._hoursEachSide; text: qsTr("Before") }
                Cell { text: root.field(2) }
                Cell { rows: root._hoursEachSide; text: qsTr("After") }
            }
            Column {
                Repeater {
                    model: 2 * root._hoursEachSide + 1

                    Row {
                        id: hourRow

                        readonly property int hour: index - root._hoursEachSide

                        Cell { text: (hourRow.hour > 0 ? "+" : "") + hourRow.hour }
                        Cell { text: root.field(root._firstPair + 2 * index, "°") }
                        Cell { text: root.field(root._firstPair + 2 * index + 1, qsTr("kn")) }
                    }
                }
            }
        }
    }
}
