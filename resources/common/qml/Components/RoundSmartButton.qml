import QtQuick 2.15
import QtGraphicalEffects 1.15

// An image that glows under the pointer; "name@RRGGBB.png" glows in that colour.
Item {
    id: control

    property url source
    readonly property bool hovered: mouseArea.containsMouse
    property double _radialOpacity: 0.5
    property string _separator: "@"

    readonly property color _glowColor: {
        const path = decodeURIComponent(source.toString());
        const at = path.indexOf(_separator);
        return at < 0 ? styles.controls.colorCheckBoxIndicator : "#" + path.substr(at + _separator.length, 6);
    }

    signal clicked()
    signal pressed()
    signal released()

    implicitWidth: 24
    implicitHeight: 24
    opacity: enabled ? 1 : 0.5

    RadialGradient {
        anchors.fill: parent
        visible: control.hovered
        opacity: mouseArea.pressed ? 1 : control._radialOpacity
        gradient: Gradient {
            GradientStop { position: 0; color: control._glowColor }
            GradientStop { position: 0.5; color: "transparent" }
        }
    }

    Image {
        anchors.centerIn: parent
        width: parent.width * 2 / 3
        height: parent.height * 2 / 3
        source: control.source
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.clicked()
        onPressed: control.pressed()
        onReleased: control.released()
    }
}
