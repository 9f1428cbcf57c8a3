import QtQuick 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Internal"

// A short text that looks like a field and changes at a click.
FieldBackground {
    id: control

    property alias text: label.text

    signal clicked()

    implicitHeight: 24 * sf
    hovered: area.containsMouse

    LabelVimera {
        id: label
        anchors.centerIn: parent
        color: styles.controls.colorText
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            forceActiveFocus();
            control.clicked();
        }
    }
}
