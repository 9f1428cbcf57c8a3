import QtQuick 2.15

// The tab that folds a panel away and brings it back.
Rectangle {
    id: control

    property bool isShown: true

    signal clicked()

    implicitWidth: 70
    implicitHeight: 50
    color: styles.controls.colorHideTabBackground
    border.color: styles.controls.colorHideTabBorder

    PaletteImage {
        anchors.centerIn: parent
        width: control.height
        height: control.height
        file: "Close_tree.png"
        rotation: control.isShown ? 90 : -90
    }

    MouseArea {
        anchors.fill: parent
        onClicked: control.clicked()
    }
}
