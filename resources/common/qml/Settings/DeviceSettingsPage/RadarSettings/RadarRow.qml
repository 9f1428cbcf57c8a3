import QtQuick 2.15
import "qrc:/common/qml/Components"

// A striped row of two lines.
Rectangle {
    id: row

    property int rowIndex
    property bool isHighlighted: false
    property alias title: titleLabel.text
    property alias subtitle: subtitleLabel.text
    readonly property color ink: isHighlighted ? styles.tableWidget.colorTextHighlighted : styles.tableWidget.colorText

    signal clicked()
    signal doubleClicked()

    height: Math.round(50 * sf)
    color: isHighlighted ? styles.tableWidget.colorRowBackgroundHighlighted
         : rowIndex % 2 === 0 ? styles.tableWidget.colorRowBackgroundFirst
         : styles.tableWidget.colorRowBackgroundSecond

    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
        onDoubleClicked: row.doubleClicked()
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: 12 * sf

        LabelVimera { id: titleLabel; color: row.ink; textFormat: Text.PlainText; font.pixelSize: 14 * sf }
        LabelVimera { id: subtitleLabel; color: row.ink; font { family: fontSemiBold.name; bold: false } }
    }
}
