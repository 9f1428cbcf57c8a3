import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// Names and values; a double click opens an attribute's text, picture or tidal panel.
ListView {
    id: list

    component CellText: Text {
        padding: 4 * sf
        leftPadding: 10 * sf
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: styles.tableWidget.colorText
        font.family: fontSemiBold.name
        font.weight: Font.Medium
        font.pixelSize: 14 * sf
    }

    objectName: "objectAttributes"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: ObjectTableModel
    ScrollBar.vertical: ThemedScrollBar {}

    delegate: Rectangle {
        width: list.width
        height: cells.height
        color: index % 2 === 0 ? styles.tableWidget.colorRowBackgroundFirst : styles.tableWidget.colorRowBackgroundSecond

        Row {
            id: cells

            CellText { width: list.width * 2 / 3; text: model.NameRole || "" }
            CellText { width: list.width / 3; text: model.ValueRole || "" }
        }

        MouseArea {
            anchors.fill: parent
            // Later, because the attribute's own page replaces this one.
            onDoubleClicked: Qt.callLater(ObjectTableModel.showAtt, index)
        }
    }
}
