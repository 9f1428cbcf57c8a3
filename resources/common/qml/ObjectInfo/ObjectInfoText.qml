import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"

// A text file that came with the chart.
Flickable {
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ThemedScrollBar {}

    TextArea.flickable: TextArea {
        objectName: "objectText"
        readOnly: true
        text: ObjectTableModel.textFile
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        color: styles.bottomWidget.colorControlText
        font.family: fontDroid.name
        font.pixelSize: 14 * sf
        background: null
    }
}
