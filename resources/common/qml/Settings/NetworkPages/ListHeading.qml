import QtQuick 2.15
import "qrc:/common/qml/Components"

Rectangle {
    property alias text: label.text

    height: 30 * sf
    color: styles.tableWidget.colorSectionBackground

    BarLabelVimera {
        id: label
        anchors { fill: parent; leftMargin: 12 * sf; rightMargin: 130 * sf }
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 14 * sf
        color: styles.bottomWidget.colorText
    }
}
