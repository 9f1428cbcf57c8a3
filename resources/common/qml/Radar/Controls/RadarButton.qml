import QtQuick 2.15
import "qrc:/common/qml/Components"

// Sends the command `key`, if it has one.
RadarField {
    id: control

    property int key: 0
    property alias caption: button.text

    signal clicked()

    ButtonVimera {
        id: button
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(implicitHeight, implicitContentHeight + 6 * sf)
        onClicked: {
            if (control.key !== 0)
                radar.set(control.key);
            control.clicked();
        }
    }
}
