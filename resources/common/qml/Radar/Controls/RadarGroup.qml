import QtQuick 2.15
import "qrc:/common/qml/Components"

// Controls that flow in rows, under a heading if there is a `title`.
Column {
    id: group

    default property alias controls: flow.data
    property alias title: heading.text

    width: parent ? parent.width : 0

    LabelVimera {
        id: heading
        width: parent.width
        height: 30 * sf
        visible: text !== ""
        verticalAlignment: Text.AlignBottom
        font.pixelSize: 14 * sf
        color: styles.bottomWidget.colorControlTextHighlited
    }

    Flow {
        id: flow
        width: parent.width
        spacing: 10 * sf
    }
}
