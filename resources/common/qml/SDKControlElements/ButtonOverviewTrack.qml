import QtQuick 2.15
import "qrc:/common/qml/Components"

// The button that makes an overview follow the ship.
Rectangle {
    id: root

    property alias source: image.source

    signal clicked()

    implicitWidth: 40 * sf
    implicitHeight: 40 * sf
    color: styles.naviWidget.colorBackground

    ImageColored {
        id: image
        anchors.fill: parent
        color: styles.menuWidget.colorFirstLevelContent
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
