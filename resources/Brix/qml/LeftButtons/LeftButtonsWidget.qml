import QtQuick 2.15
import qrv.app 1.0
import qrv.settings 1.3
import "qrc:/common/qml/Components"

// The column of the most used chart and safety actions.
Item {
    id: column

    readonly property string editionImages: "qrc:/Brix/images/LeftButtons/"
    readonly property int legUp: 3

    property bool isTracking: Settings.ECS.getSetting(EcsSettings.OWNSHIP_TRACKING_ENABLED)
    property int motionMode: Settings.ECS.getSetting(EcsSettings.MOTION_MODE)
    property int orientation: Settings.ECS.getSetting(EcsSettings.CHART_ORIENTATION)

    function centerOnOwnShip() {
        const position = OwnShip.position();
        sceneFBO.setGeoCenter(position.latitude, position.longitude);
    }

    function togglePersonOverboard() {
        if (SARModel.isMOBActive)
            sdkView.openMOBDialog();
        else if (SARModel.isOwnShipPositionValid())
            SARModel.activateMOB();
        else
            sdkView.showInfoDialog(qsTr("Position of the vessel is required to activate POB"));
    }

    function toggleStandardDisplay() {
        const wasOn = Gui.getSTDDisplayEnabled();
        if (!wasOn)
            sdkView.basement.close();
        Gui.setSTDDisplayEnabled(!wasOn);
    }

    // Its height counts the cells and a fixed margin, not their spacing; they stand on its bottom edge, so that the
    // gap to the menu button below stays.
    width: cells.width
    height: 35 * sf * Array.from(cells.children).filter(cell => cell.visible).length + 10

    // Leg-up needs a voyage, and there is none at start.
    Component.onCompleted: {
        if (orientation === legUp) {
            orientation = 0;
            resetOrientation.start();
        }
    }

    Timer {
        id: resetOrientation
        interval: 200
        onTriggered: Settings.ECS.setSetting(EcsSettings.CHART_ORIENTATION, 0)
    }

    Connections {
        target: Settings.ECS

        function onSettingChanged(setting, value) {
            if (setting === EcsSettings.OWNSHIP_TRACKING_ENABLED)
                column.isTracking = value;
            else if (setting === EcsSettings.MOTION_MODE)
                column.motionMode = value;
            else if (setting === EcsSettings.CHART_ORIENTATION)
                column.orientation = value;
        }
    }

    Connections {
        target: Gui

        function onStdDisplayEnabledChanged(enabled) { standardButton.down = enabled; }
    }

    Column {
        id: cells
        anchors.bottom: parent.bottom
        spacing: 2

        LeftButton {
            objectName: "buttonLookAhead"
            file: "Ahead.png"
            onClicked: column.centerOnOwnShip()
        }

        LeftButton {
            objectName: "buttonTracking"
            isRemote: true
            onClicked: Settings.ECS.setSetting(EcsSettings.OWNSHIP_TRACKING_ENABLED, !column.isTracking)

            ImageColored {
                anchors.fill: parent
                source: column.isTracking ? "qrc:/common/icons/Menu/centre-on.svg" : "qrc:/common/icons/Menu/centre-off.svg"
                color: styles.mainSceneButtons.colorIcon
            }
        }

        LeftButton {
            objectName: "buttonMotion"
            folder: column.editionImages
            file: column.motionMode === 0 ? "TM.png" : "RM.png"
            onClicked: Settings.ECS.setSetting(EcsSettings.MOTION_MODE, column.motionMode === 0 ? 1 : 0)
        }

        LeftButton {
            objectName: "buttonOrientation"
            folder: column.editionImages
            file: ["N.png", "Cup.png", "Course.png"][column.orientation] || "M.png"
            onClicked: sdkView.checkoutChartOrientation()
        }

        LeftButton {
            objectName: "quickSettings"
            file: "quick_settings.png"
            isRemote: true
            down: sdkView.basement.basementWidgetObjectName === "OperationalSettings"
            onClicked: sdkView.basement.showBasementWidget("OperationalSettings")
        }

        LeftButton {
            objectName: "buttonMOB"
            file: "MOB.png"
            isRemote: true
            down: SARModel.isMOBActive
            onClicked: column.togglePersonOverboard()
        }

        LeftButton {
            objectName: "buttonRadarMode"
            file: "RadarMode.png"
            isRemote: true
            enabled: RadarSensorSettingsModel.currentRadarIndex !== -1
            down: RadarModeMng.isRadarModeOn
            onClicked: AppModeManager.activateMode(down ? AppModes.ECS : AppModes.Radar)
        }

        LeftButton {
            id: standardButton
            objectName: "buttonSTD"
            folder: column.editionImages
            file: "STD.png"
            isRemote: true
            down: Gui.getSTDDisplayEnabled()
            onClicked: column.toggleStandardDisplay()
        }
    }
}
