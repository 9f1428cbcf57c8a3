import QtQuick 2.15
import "Internal"

// An icon button whose `pressed` look is set by the page.
Rectangle {
    id: control

    property string source: ""
    property color imageColor: "black"
    property bool pressed: false
    property bool hovered: mouseArea.containsMouse

    signal clicked()

    implicitWidth: 24 * sf
    implicitHeight: 24 * sf
    radius: 3 * sf
    color: pressed ? styles.indicationWidget.colorSideIndicationItemBackgroundHovered : "transparent"

    ImageColored {
        anchors.fill: parent
        source: control.source
        color: control.imageColor
        scale: mouseArea.pressed ? 0.8 : 1

        Behavior on scale { PressAnimation {} }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onClicked: control.clicked()
    }
}
