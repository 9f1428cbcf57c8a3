import QtQuick 2.15
import qrv.app 1.0
import qrv.settings 1.3
import "qrc:/Brix/qml/CursorWidget"
import "qrc:/Brix/qml/NavigationWidget"
import "qrc:/common/qml/CursorWidget"

// The panel to the left of the chart: navigation data, one page of instruments or target data, and the cursor readout.
Rectangle {
    id: panel
    objectName: "leftLayout"

    // The stored width holds at the reference scale; the panel grows with the rest of the interface.
    property real realWidth: Settings.ECS.getSetting(EcsSettings.LEFT_WIDGET_WIDTH)
    readonly property real openWidth: Math.round(realWidth * sf)
    property bool isOpen: true
    property real openness: 1
    readonly property alias pages: overview

    function toggle() {
        if (AppModeManager.mode() === AppModes.Radar) {
            // At once: the radar picture is rescaled at every change of the chart's size.
            folding.stop();
            isOpen = !isOpen;
            openness = isOpen ? 1 : 0;
        } else if (!folding.running) {
            _animateTo(!isOpen);
        }
    }

    function fold() {
        if (isOpen)
            _animateTo(false);
    }

    function _animateTo(open) {
        isOpen = open;
        folding.to = open ? 1 : 0;
        folding.restart();
    }

    width: Math.round(openness * openWidth)
    visible: width > 0
    color: "black"

    FoldAnimation { id: folding; target: panel; property: "openness" }

    Connections {
        target: Settings.ECS

        function onSettingChanged(setting, value) {
            if (setting === EcsSettings.LEFT_WIDGET_WIDTH || setting === EcsSettings.OVERVIEW_WIDGET_WIDTH)
                panel.realWidth = value;
        }
    }

    Connections {
        target: sdkView

        function onCursorGeoPositionChanged(position, bearing, distance) {
            cursorWidget.lat = helpMethods.latToString(position.latitude);
            cursorWidget.lon = helpMethods.lonToString(position.longitude);
            cursorWidget.peleng = bearing;
            cursorWidget.distance = distance;
        }
    }

    Item {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: panel.openWidth

        NavigationWidget {
            id: navigationWidget
            width: parent.width
        }

        OverviewPages {
            id: overview
            anchors { top: navigationWidget.bottom; bottom: cursorWidget.top }
            width: parent.width
        }

        MoveToCoordsWidget {
            id: moveToCoords
            anchors.bottom: cursorWidget.top
            width: parent.width
            height: neededHeight
            visible: false
        }

        CursorWidget {
            id: cursorWidget
            anchors.bottom: parent.bottom
            width: parent.width
            height: 30 * sf
            onCoordsClicked: moveToCoords.visible = !moveToCoords.visible
        }
    }
}
