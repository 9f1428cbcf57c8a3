import QtQuick 2.15
import "Internal"

ImageColored {
    id: control

    readonly property bool hovered: mouseArea.containsMouse

    signal clicked()

    scale: mouseArea.pressed ? 0.8 : hovered ? 1.2 : 1

    Behavior on scale { PressAnimation {} }

    MouseArea {
        id: mouseArea
        // The target keeps its size while the picture shrinks, or a press near the edge would end outside it.
        anchors.fill: parent
        scale: Math.max(1, 1 / control.scale)
        hoverEnabled: true
        onClicked: control.clicked()
    }
}
