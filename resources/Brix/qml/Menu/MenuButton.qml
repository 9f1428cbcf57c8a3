import QtQuick 2.15
import "qrc:/common/qml/Components"

// One cell of the main menu.
Rectangle {
    id: button

    property alias image: icon.source
    property alias imageWidth: icon.width
    property color contentColor: palette === 0 ? "#D0EBE8" : palette === 1 ? "#889090" : "#717D7B"
    property bool pressed: false
    property bool isWidthImg: false
    property int palette: sdkView.palette

    signal clicked()

    width: 60 * sf
    height: 30 * sf
    color: pressed ? "#0E1011" : "#0A4649"

    ImageColored {
        id: icon
        anchors.centerIn: parent
        width: button.isWidthImg ? 2 * height : height
        height: parent.height
        color: button.contentColor
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onClicked: button.clicked()
    }
}
