import QtQuick 2.15

// One square button of the column beside the menu.
Rectangle {
    id: button

    // The usual way to the two pictures: a file name in the palette's folders "Off" and "On".
    property string folder: "qrc:/common/images/LeftButtons/"
    property string file: ""
    property url src: file === "" ? "" : folder + styles.paletteString + "/Off/" + file
    property url srcPressed: file === "" ? "" : folder + styles.paletteString + "/On/" + file
    property bool down: false
    // A remote button shows a state: `down` is set from outside and does not follow the finger.
    property bool isRemote: false

    signal clicked()

    width: 35 * sf
    height: 35 * sf
    color: down ? styles.mainSceneButtons.colorBackGroundPressed : styles.mainSceneButtons.colorBackGround

    Image {
        anchors.fill: parent
        source: button.down ? button.srcPressed : button.src
        sourceSize: Qt.size(width, height)
        opacity: enabled ? 1 : 0.35
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onPressedChanged: if (!button.isRemote) button.down = pressed
        onReleased: button.clicked()
    }
}
