import QtQuick 2.15
import QRVWindow 1.0

// The ring of chart tools that a right click or a long press opens.
Item {
    id: root

    property real maxHeight: 200 * sf
    // Values of QRVWindow.RadialMenuButtons, clockwise from the top.
    property var buttons: []
    property int currentStateType: -1

    property point center
    readonly property int animationMs: 60
    readonly property var icons: ({
        [QRVWindow.ViewingState]: "/touch_cross",
        [QRVWindow.ERBLState]: "/touch_measure",
        [QRVWindow.ZoomToolState]: "/touch_zoom",
        [QRVWindow.ObjectinspectorState]: "/touch_frame",
        [QRVWindow.LoupeToolState]: "/touch_lens",
        [QRVWindow.UserMarkerState]: "/touch_cursor_marker",
        [QRVWindow.POIState]: "/touch_cursor_geo",
        [QRVWindow.ARPAState]: "/touch_arpa"
    })

    signal selectedState(int stateType)

    function openInCoords(x, y) {
        const half = maxHeight / 2
        const clamp = (value, extent) => Math.max(half, Math.min(value, extent - half))
        closing.stop()
        for (let i = 0; i < ring.count; ++i)
            ring.itemAt(i).down = false
        center = Qt.point(clamp(x, parent.width), clamp(y, parent.height))
        // Disabled before it shows: all buttons start under the pointer and would take that for a hover.
        opening.restart()
        visible = true
    }

    function close() {
        if (!visible || closing.running)
            return
        opening.stop()
        closing.start()
    }

    x: center.x - width / 2
    y: center.y - height / 2
    width: height
    height: 0
    visible: false
    enabled: !opening.running
    onButtonsChanged: close()

    NumberAnimation {
        id: opening
        target: root
        property: "height"
        from: 0
        to: root.maxHeight
        duration: root.animationMs
    }

    SequentialAnimation {
        id: closing
        NumberAnimation { target: root; property: "height"; to: 0; duration: root.animationMs }
        PropertyAction { target: root; property: "visible"; value: false }
    }

    Repeater {
        id: ring
        model: root.buttons.filter(tool => tool in root.icons)

        TouchButton {
            readonly property real angle: 2 * Math.PI * index / Math.max(1, ring.count)

            objectName: "radialButton" + modelData
            x: root.width * (1 / 2 + Math.sin(angle) / 3) - width / 2
            y: root.height * (1 / 2 - Math.cos(angle) / 3) - height / 2
            width: (containsMouse ? 70 : 50) * sf
            height: width
            radius: 45
            image.source: "qrc:/common/images/CursorIcons/" + styles.paletteString
                          + root.icons[modelData] + (down ? "_press.png" : ".png")
            onClicked: root.selectedState(modelData)
        }
    }
}
