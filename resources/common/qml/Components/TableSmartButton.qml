import QtQuick 2.15
import QtQuick.Controls 2.15

Button {
    id: control

    property bool buttonHighlighted: false
    property alias buttonIconSource: icon.source
    property int pal: sdkView.palette
    property color buttonColor: calcColor()

    function calcColor() {
        return buttonHighlighted ? "#D2E9E7" : pal === 0 ? "#0E1011" : "#AFC5C1";
    }

    implicitWidth: 35 * sf
    implicitHeight: 25 * sf
    padding: 5 * sf
    hoverEnabled: true

    contentItem: ImageColored {
        id: icon
        opacity: control.enabled ? 1 : 0.3
        color: control.buttonColor
    }

    background: Rectangle {
        radius: 3
        color: control.buttonColor
        opacity: control.down ? 0.5 : control.hovered ? 0.2 : 0
    }
}
