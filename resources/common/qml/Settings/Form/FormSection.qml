import QtQuick 2.15
import "qrc:/common/qml/Components"

// A titled card of rows in a FormPage.
Rectangle {
    id: section

    default property alias rows: column.data
    property alias title: heading.text
    property QtObject store: parent ? parent.store : null
    readonly property bool isFormSection: true

    height: Math.round(bar.height + column.height + 16 * sf)
    radius: 5 * sf
    color: styles.bottomWidget.colorBackground // the surface that the fields stand out from
    border { width: Math.round(2 * sf); color: bar.color }
    onHeightChanged: if (parent) parent.arrangeSoon()

    Rectangle {
        id: bar
        width: parent.width
        height: 34 * sf
        radius: parent.radius
        color: styles.bottomWidget.colorBarBackground

        LabelVimera {
            id: heading
            anchors { fill: parent; leftMargin: column.x; rightMargin: column.x }
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 15 * sf
        }
    }

    Column {
        id: column

        readonly property QtObject store: section.store

        x: 14 * sf
        y: bar.height + 8 * sf
        width: parent.width - 2 * x
    }
}
