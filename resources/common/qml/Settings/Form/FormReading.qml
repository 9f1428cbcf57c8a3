import QtQuick 2.15
import "qrc:/common/qml/Components"

// A figure that cannot be edited.
FormRow {
    property alias text: figure.text
    property alias figureName: figure.objectName

    LabelVimera {
        id: figure
        textFormat: Text.PlainText
        font.pixelSize: 14 * sf
        color: styles.bottomWidget.colorControlTextHighlited
    }
}
