import QtQuick 2.15
import qrv.settings 1.3
import Tooltips 1.0
import "qrc:/common/qml/Components"

// How the chart is turned, and how it moves with the ship.
ScrollingPage {
    id: page

    readonly property int routeUp: 3
    readonly property int relativeMotion: 1
    readonly property int fixingPositionState: 3
    readonly property bool hasVoyage: VoyageProcessor.isVoyageActivated

    property int orientation: Settings.ECS.getSetting(EcsSettings.CHART_ORIENTATION)
    property int motionMode: Settings.ECS.getSetting(EcsSettings.MOTION_MODE)

    // Without a route to be up the chart is north up, whatever is stored.
    function showOrientation() {
        const isOffered = orientation < routeUp || (orientation === routeUp && hasVoyage)
        orientations.setProperty(routeUp, "enabled", hasVoyage)
        orientationList.currentIndex = isOffered ? orientation : 0
    }

    component Threshold: Row {
        property alias box: spinBox
        property alias unit: unitLabel.text

        spacing: 6 * sf

        SettingSpinBox { id: spinBox; width: 110 * sf; source: Settings.ECS; decimals: 0; controlStep: 1 }
        LabelVimera { id: unitLabel; height: spinBox.height }
    }

    onOrientationChanged: showOrientation()
    onHasVoyageChanged: showOrientation()
    Component.onCompleted: showOrientation()

    Connections {
        target: Settings.ECS

        function onSettingChanged(setting, value) {
            if (setting === EcsSettings.CHART_ORIENTATION)
                page.orientation = value
            else if (setting === EcsSettings.MOTION_MODE)
                page.motionMode = value
        }
    }

    Grid {
        columns: 2
        rowSpacing: 15 * sf
        columnSpacing: 20 * sf
        verticalItemAlignment: Grid.AlignVCenter

        LabelVimera { text: qsTr("Orientation") }
        ComboBoxVimera {
            id: orientationList
            objectName: "chartOrientation"
            width: 170 * sf
            textRole: "text"
            model: ListModel {
                id: orientations

                ListElement { text: qsTr("By N"); enabled: true }
                ListElement { text: qsTr("CRS STAB"); enabled: true }
                ListElement { text: qsTr("By course"); enabled: true }
                ListElement { text: qsTr("By route"); enabled: false }
            }
            onActivated: {
                // The arrow keys reach a disabled entry too.
                if (orientations.get(index).enabled)
                    Settings.ECS.setSetting(EcsSettings.CHART_ORIENTATION, index)
                page.showOrientation()
            }
        }

        LabelVimera { text: qsTr("Motion mode") }
        ComboBoxVimera {
            objectName: "motionMode"
            width: 170 * sf
            model: [qsTr("True"), qsTr("Relative")]
            currentIndex: page.motionMode
            onActivated: Settings.ECS.setSetting(EcsSettings.MOTION_MODE, index)
        }

        LabelVimera {
            visible: page.motionMode === page.relativeMotion
            text: qsTr("Fix. binding in RM")
            tooltipId: TooltipController.RM
        }
        Row {
            visible: page.motionMode === page.relativeMotion
            spacing: 10 * sf

            ButtonVimera {
                objectName: "setFixedBinding"
                width: 80 * sf
                text: qsTr("Set")
                onClicked: {
                    sdkView.activateState(page.fixingPositionState)
                    sdkView.basement.close()
                }
            }
            ButtonVimera {
                objectName: "resetFixedBinding"
                width: 80 * sf
                text: qsTr("Reset")
                onClicked: {
                    Settings.ECS.setSetting(EcsSettings.FIXING_POSITION_X, 0.0)
                    Settings.ECS.setSetting(EcsSettings.FIXING_POSITION_Y, 0.0)
                }
            }
        }

        LabelVimera { text: qsTr("Display reset in TM"); tooltipId: TooltipController.TM }
        Threshold {
            box { objectName: "resetEdgePercent"; setting: EcsSettings.RESET_DISPLAY_EDGE_PERCENT; from: 10; to: 75 }
            unit: qsTr("% of screen edge")
        }

        LabelVimera { text: qsTr("Display reset in HDG STAB") }
        Threshold {
            box { objectName: "resetHeadingDeviation"; setting: EcsSettings.RESET_DISPLAY_HDG_STAB_DEVIATION; to: 45 }
            unit: "°"
        }
    }
}
