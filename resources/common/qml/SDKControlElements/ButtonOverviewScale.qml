import QtQuick 2.15
import "qrc:/common/qml/Components"

// The plus or minus button of an overview panel.
Rectangle {
    id: root

    property bool down: false
    property bool isMinus: false
    property alias source: image.source

    signal clicked()

    implicitWidth: 40 * sf
    implicitHeight: 40 * sf
    color: down ? styles.naviWidget.colorTextMain : styles.naviWidget.colorBackground

    ImageColored {
        id: image
        anchors.centerIn: parent
        width: parent.width - 10 * sf
        height: root.isMinus ? 5 : parent.height - 10 * sf
        color: styles.menuWidget.colorFirstLevelContent
    }

    MouseArea {
        anchors.fill: parent
        onPressedChanged: root.down = pressed
        onReleased: root.clicked()
    }
}
