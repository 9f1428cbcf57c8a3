import QtQuick 2.15
import "qrc:/common/qml/Components"

// Steps to the previous ("prev") or the "next" waypoint; locked while it is not enabled.
PaletteImage {
    id: button

    property string direction: "next"

    signal clicked()

    width: 50 * sf
    height: width
    area: "Voyage"
    file: direction + "_" + (!enabled ? "locked" : mouse.pressed ? "pressed" : mouse.containsMouse ? "hover" : "default") + ".png"

    MouseArea { id: mouse; anchors.fill: parent; hoverEnabled: true; onClicked: button.clicked() }
}
