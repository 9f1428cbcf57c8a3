import QtQuick 2.15
import "qrc:/Brix/qml/LeftButtons"
import "qrc:/Brix/qml/Menu"
import "qrc:/common/qml/AlertsManager"
import "qrc:/common/qml/AnchorWatch"
import "qrc:/common/qml/MessageWidgets"
import "qrc:/common/qml/Radar"
import "qrc:/common/qml/SDKControlElements"
import "qrc:/common/qml/Voyage"

// What has a fixed place over the chart: scale box, messages, voyage bar and menu.
Item {
    id: controls

    readonly property bool inRadarMode: RadarModeMng.isRadarModeOn
    property bool isMenuShown: false
    // What lies over the chart at the top right ends above this.
    readonly property real menuTop: (isMenuShown ? Math.min(leftButtons.y, menu.y) : menuButton.y)
                                    - menuButton.anchors.margins

    function toggleMenu() { isMenuShown = !isMenuShown; }

    onIsMenuShownChanged: if (isMenuShown) menu.active = true

    // Even when hidden, a painted item of this size would hold a picture and a texture.
    Loader {
        anchors.fill: parent
        active: controls.inRadarMode
        sourceComponent: AzimuthCircle {}
    }

    ComboboxScale {
        id: scaleBox
        objectName: "scaleBox"
        x: Math.round(parent.width * 0.05)
        y: 5
        height: 30 * sf
        visible: !controls.inRadarMode
    }

    Connections {
        target: sceneFBO

        function onSceneScaleChanged(scale) { scaleBox.scale = scale; }
    }

    ComboboxScaleRadarMode {
        objectName: "rangeBox"
        x: scaleBox.x
        y: scaleBox.y
        height: scaleBox.height
        visible: controls.inRadarMode
    }

    Column {
        id: messageColumn
        objectName: "columnMessages"
        // How high an item of the column at `top` may be.
        function roomBelow(top) {
            return controls.menuTop - y - top - (anchorWatch.visible ? anchorWatch.height + spacing : 0);
        }

        anchors { top: parent.top; right: parent.right; margins: 2 }
        spacing: 2

        AlertMostDangerousView { objectName: "alertMostDangerousView"; anchors.right: parent.right }
        // Both are clear of the menu button, and of the menu and its buttons while they are open, however long the
        // text or many the conditions; the timed one leaves the standing ones half of the room.
        MessageWidget {
            objectName: "temproraryMessageWidget"
            anchors.right: parent.right
            maxHeight: Math.max(72 * sf, (standing.visible ? 0.5 : 1) * messageColumn.roomBelow(y))
        }
        PermanentMessageWidget {
            id: standing
            objectName: "permanentMessageWidget"
            anchors.right: parent.right
            maxHeight: Math.max(0, messageColumn.roomBelow(y))
        }

        AnchorWatchStatus {
            id: anchorWatch
            anchors.right: parent.right
            onStopRequested: sdkView.openAnchorWatchStopDialog()
        }
    }

    FoldTab {
        id: basementTab
        objectName: "basementTab"
        anchors.bottom: parent.bottom
        x: Math.round(parent.width * 0.07)
        height: visible ? 20 * sf : 0
        visible: basementLayout.basementWidgetObjectName !== ""
        isShown: false
        onClicked: sdkView.openBasement()
    }

    VoyageWidget {
        id: voyageWidget
        anchors { left: parent.left; right: parent.right; bottom: basementTab.top }
        anchors { leftMargin: 20 * sf; rightMargin: 10 * sf }
        visible: VoyageProcessor.isVoyageActivated
    }

    LeftButton {
        id: menuButton
        objectName: "buttonMenu"
        anchors { right: parent.right; bottom: voyageWidget.visible ? voyageWidget.top : basementTab.top }
        anchors.margins: 20 * sf
        file: "QRV.png"
        isRemote: true
        down: controls.isMenuShown
        onClicked: controls.toggleMenu()
    }

    LeftButtonsWidget {
        id: leftButtons
        objectName: "leftButtons"
        anchors { left: menuButton.left; bottom: menuButton.top; bottomMargin: 4 }
        visible: controls.isMenuShown
    }

    // The menu is made the first time it is opened: on many voyages it never is.
    Loader {
        id: menu
        anchors { right: leftButtons.left; rightMargin: 10; bottom: menuButton.bottom }
        active: false
        visible: controls.isMenuShown
        sourceComponent: MenuWidget { objectName: "mainMenu" }
    }
}
