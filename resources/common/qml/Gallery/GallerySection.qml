import QtQuick 2.15
import "../Components"

// A titled flow of samples.
Column {
    property alias title: heading.text
    default property alias samples: flow.data

    width: parent ? parent.width : 0
    spacing: 4 * sf

    BarLabelVimera { id: heading }

    Flow {
        id: flow
        width: parent.width
        spacing: 10 * sf
    }
}
