import QtQuick 2.15

// A striped, selectable line of a list.
Rectangle {
    id: line

    property alias text: label.text
    property real indent: 12 * sf
    property int row: 0
    property bool selected: false
    readonly property color ink: selected ? styles.tableWidget.colorTextHighlighted : styles.tableWidget.colorText

    signal clicked()
    signal doubleClicked()

    height: 38 * sf
    color: selected ? styles.tableWidget.colorRowBackgroundHighlighted
         : row % 2 ? styles.tableWidget.colorRowBackgroundSecond : styles.tableWidget.colorRowBackgroundFirst

    MouseArea {
        anchors.fill: parent
        onClicked: line.clicked()
        onDoubleClicked: line.doubleClicked()
    }

    Text {
        id: label
        anchors { fill: parent; leftMargin: line.indent; rightMargin: 130 * sf }
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText // anyone within radio range can choose a network's name
        font.family: fontSemiBold.name
        font.weight: Font.Medium
        font.pixelSize: 14 * sf
        color: line.ink
    }
}
