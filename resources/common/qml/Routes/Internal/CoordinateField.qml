import QtQuick 2.15
import "qrc:/common/qml/Components"

// A latitude or longitude in the form 59°30.000'N; a click on the letter changes the hemisphere.
Item {
    id: control

    property string value: ""
    property bool isLatitude: true
    readonly property var _hemispheres: isLatitude ? ["'N", "'S"] : ["'E", "'W"]

    signal entered(string entry)
    signal focused()

    implicitHeight: 24 * sf

    ValueField {
        id: field
        objectName: "degrees"
        anchors { fill: parent; rightMargin: hemisphere.width + 2 }
        inputMask: control.isLatitude ? "00°00.000;0" : "000°00.000;0"
        shown: control.value.slice(0, -2)
        onEntered: control.entered(entry + hemisphere.text)
        onFocused: control.focused()
    }

    ToggleLabel {
        id: hemisphere
        objectName: "hemisphere"
        anchors.right: parent.right
        width: 22 * sf
        height: parent.height
        text: control.value.slice(-2)
        onClicked: {
            control.focused();
            control.entered(field.displayText + control._hemispheres.find(other => other !== text));
        }
    }
}
