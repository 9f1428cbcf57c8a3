import QtQuick 2.15
import HelpMethods 1.0
import QRVWindow 1.0
import SDKQMLGL 1.0
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Licenses"
import "qrc:/common/qml/OffDialog"
import "qrc:/common/style"
import "Window"

// The whole user interface: the chart, the panels around it and the dialogs over it. Every page sees its ids.
QRVWindow {
    id: sdkView
    objectName: "sdkView"

    readonly property double sf: Gui.scaleFactor
    property int palette: -1
    readonly property alias basement: basementLayout
    readonly property alias rightLayout: rightLayout
    readonly property alias stackOverview: leftLayout.pages
    readonly property bool isScreenBlocked: licenseDialog.visible
    readonly property ListModel scalesModel: ScaleList {}

    signal basementShowed()

    function openBasement() { basementLayout.reopen(); }
    function showBasementWidget(name, forceOpen = false) { basementLayout.showBasementWidget(name, forceOpen); }
    function showSettingsWidget() { basementLayout.showBasementWidget("Settings"); }
    function hideBasementWidget() { basementLayout.minimize(); }
    function openRightWidget(name, forceOpen = false) { rightLayout.openWidget(name, forceOpen); }
    function openMOBDialog() { mobDialog.open(); }
    function openAnchorWatchStopDialog() { anchorWatchStopDialog.open(); }
    function openComponentAsModal(component) { return modalLayer.open(component); }
    function closeComponentAsModal() { modalLayer.close(); }

    function showInfoDialog(text) {
        infoDialog.title = text;
        infoDialog.open();
    }

    width: 1024
    height: 768
    color: "black"

    onIncreaseSceneScale: if (scene === sceneFBO.objectName) scalesModel.stepOut(sceneFBO)
    onDecreaseSceneScale: if (scene === sceneFBO.objectName) scalesModel.stepIn(sceneFBO)

    Component.onCompleted: palette = Settings.ECS.getSetting(EcsSettings.SYSTEM_DISPLAY_PALETTE)

    Style { id: styles; palette: sdkView.palette }
    HelpMethods { id: helpMethods }
    ToolTipStyle {}

    FontLoader { id: fontBold; source: "qrc:/common/fonts/current/Bold.ttf" }
    FontLoader { id: fontRegular; source: "qrc:/common/fonts/current/Regular.ttf" }
    FontLoader { id: fontMedium; source: "qrc:/common/fonts/current/Medium.ttf" }
    FontLoader { id: fontSemiBold; source: "qrc:/common/fonts/current/SemiBold.ttf" }
    FontLoader { id: fontDroid; source: "qrc:/common/fonts/current/Mono.ttf" }

    Connections {
        target: Gui

        function onOpenWidget(widget) {
            if (widget === "OffDialog")
                offDialog.open();
            else if (widget === "adminPassDialog")
                adminPassDialog.open();
            else
                basementLayout.showBasementWidget(widget);
        }

        function onOpenMenu() { chartControls.toggleMenu(); }
        function onShowInfoDialog(text) { sdkView.showInfoDialog(text); }
    }

    Connections {
        target: Settings.ECS

        function onSettingChanged(setting, value) {
            if (setting === EcsSettings.SYSTEM_DISPLAY_PALETTE)
                sdkView.palette = value;
        }
    }

    Connections {
        target: RoutesEditModel

        function onRouteLoaded() {
            sdkView.activateState(2); // route editing
            sdkView.showBasementWidget("Routes");
        }

        function onCancelEditRouteSignal() { sdkView.activateState(QRVWindow.ViewingState); }
    }

    Connections {
        target: ObjectTreeModel

        function onOpenObjectInfo() { sdkView.showBasementWidget("ObjectInfo"); }
    }

    // From the bottom of the pile to its top.
    Item {
        id: workspace
        anchors.fill: parent
        // With the focus on a hidden item and no Tab stop in sight, Qt would search for one for ever.
        activeFocusOnTab: true

        SceneFBO {
            id: sceneFBO
            objectName: "main"
            anchors { top: topLayout.bottom; bottom: parent.bottom; left: leftLayout.right; right: rightLayout.left }
            onSceneCenterChanged: Gui.scenePositionChanged(objectName, center())
            onSceneScaleChanged: Gui.sceneScaleChanged(objectName, sceneScale())
        }

        ChartControls {
            id: chartControls
            anchors.fill: sceneFBO
        }

        ChartPopups { anchors.fill: sceneFBO }

        TopBar {
            id: topLayout
            anchors { top: parent.top; left: leftLayout.right; right: rightLayout.left }
        }

        FoldTab {
            objectName: "topTab"
            anchors { top: topLayout.bottom; horizontalCenter: topLayout.horizontalCenter }
            rotation: 180
            isShown: topLayout.isOpen
            onClicked: topLayout.toggle()
        }

        RightLayout {
            id: rightLayout
            anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        }

        FoldTab {
            objectName: "rightTab"
            x: rightLayout.x - (width + height) / 2
            y: leftTab.y
            rotation: -90
            visible: rightLayout.visible
            isShown: !rightLayout.isMinimize
            onClicked: rightLayout.toggleMinimized()
        }

        LeftPanel {
            id: leftLayout
            anchors { top: parent.top; bottom: parent.bottom; left: parent.left }
        }

        Basement {
            id: basementLayout
            anchors { left: leftLayout.right; right: parent.right }
            height: virtKbd.y
            leftInset: leftTab.height
        }

        KeyboardPanel {
            id: virtKbd
            anchors { left: leftLayout.right; right: parent.right; bottom: parent.bottom }
        }

        FoldTab {
            id: leftTab
            objectName: "leftTab"
            x: leftLayout.width - (width - height) / 2
            y: parent.height - 25 * sf - width - height
            rotation: 90
            isShown: leftLayout.isOpen
            onClicked: leftLayout.toggle()
        }
    }

    // It ends above the keyboard, which its fields may need.
    ModalLayer {
        id: modalLayer
        anchors { fill: parent; bottomMargin: virtKbd.height }
        z: 10
    }

    SimpleDialog {
        id: mobDialog
        objectName: "mobDialog"
        title: qsTr("Deactivate POB?")
        applyText: qsTr("Yes")
        onCancel: close()
        onApply: {
            SARModel.deactivateMOB();
            close();
        }
    }

    SimpleDialog {
        id: anchorWatchStopDialog
        objectName: "anchorWatchStopDialog"
        title: qsTr("Stop the anchor watch?")
        applyText: qsTr("Stop")
        onCancel: close()
        onApply: {
            OwnShip.deactivateAnchorWatch();
            close();
        }
    }

    InfoDialog {
        id: infoDialog
        objectName: "infoDialog"
        onApply: close()
    }

    PasswordDialog {
        id: adminPassDialog
        objectName: "adminPassDialog"
        title: qsTr("Grant service privileges")
        onCancel: close()
        onApply: {
            Gui.setIsAdminPrivilegesEnabled(true);
            close();
        }
    }

    ScreenBlocker {
        anchors.fill: parent
        z: 100
        content: workspace
        active: sdkView.isScreenBlocked
    }

    // What came while the agreement was open is read once it is accepted.
    Binding {
        target: MessagesModel
        property: "held"
        value: sdkView.isScreenBlocked
    }

    LicenseDialog {
        id: licenseDialog
        anchors.centerIn: parent
        z: 101
        width: parent.width * 0.5
        height: parent.height * 0.7
    }

    OffDialog {
        id: offDialog
        anchors.fill: parent
        z: 102
    }
}
