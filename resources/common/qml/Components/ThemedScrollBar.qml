import QtQuick 2.15
import QtQuick.Controls 2.15

// A scroll bar for lists and flickables, shown whenever there is something to scroll to.
ScrollBar {
    id: control

    padding: 2 * sf
    minimumSize: 0.08
    visible: policy === ScrollBar.AlwaysOn || (policy === ScrollBar.AsNeeded && size > 0 && size < 1)

    contentItem: Rectangle {
        implicitWidth: 8 * sf
        implicitHeight: 8 * sf
        radius: 4 * sf
        color: styles.bottomWidget.colorScrollBarIndicator
        opacity: control.pressed || control.hovered ? 1 : 0.75
    }
}
