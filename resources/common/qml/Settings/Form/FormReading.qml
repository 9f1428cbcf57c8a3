import QtQuick 2.15
import "qrc:/common/qml/Components"

// A figure that cannot be edited.
FormRow {
    property alias text: figure.text

    LabelVimera {
        id: figure
        font.pixelSize: 14 * sf
        color: styles.bottomWidget.colorControlTextHighlited
    }
}
