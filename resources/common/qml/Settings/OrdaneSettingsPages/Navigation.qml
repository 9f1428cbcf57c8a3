import QtQuick 2.15
import qrv.settings 1.3
import Tooltips 1.0
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Settings/Form"

// How the chart is turned, and how it moves with the ship.
FormPage {
    id: page

    readonly property int routeUp: 3
    readonly property int relativeMotion: 1
    readonly property int fixingPositionState: 3
    readonly property bool hasVoyage: VoyageProcessor.isVoyageActivated

    property int orientation: Settings.ECS.getSetting(EcsSettings.CHART_ORIENTATION)

    // Without a route to be up the chart is north up, whatever is stored.
    function showOrientation() {
        const isOffered = orientation < routeUp || (orientation === routeUp && hasVoyage)
        orientations.setProperty(routeUp, "enabled", hasVoyage)
        orientationList.currentIndex = isOffered ? orientation : 0
    }

    store: Settings.ECS
    onOrientationChanged: showOrientation()
    onHasVoyageChanged: showOrientation()
    Component.onCompleted: showOrientation()

    Connections {
        target: Settings.ECS

        function onSettingChanged(setting, value) {
            if (setting === EcsSettings.CHART_ORIENTATION)
                page.orientation = value
        }
    }

    FormSection {
        title: qsTr("Orientation and motion")

        FormRow {
            label: qsTr("Orientation")

            ComboBoxVimera {
                id: orientationList
                objectName: "chartOrientation"
                width: parent.width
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
        }
        FormChoice {
            id: motion
            boxName: "motionMode"
            label: qsTr("Motion mode")
            setting: EcsSettings.MOTION_MODE
            options: [qsTr("True"), qsTr("Relative")]
        }
        FormRow {
            visible: motion.index === page.relativeMotion
            label: qsTr("Fix. binding in RM")
            tooltipId: TooltipController.RM

            ButtonVimera {
                objectName: "setFixedBinding"
                text: qsTr("Set")
                onClicked: {
                    sdkView.activateState(page.fixingPositionState)
                    sdkView.basement.close()
                }
            }
            ButtonVimera {
                objectName: "resetFixedBinding"
                text: qsTr("Reset")
                onClicked: {
                    Settings.ECS.setSetting(EcsSettings.FIXING_POSITION_X, 0.0)
                    Settings.ECS.setSetting(EcsSettings.FIXING_POSITION_Y, 0.0)
                }
            }
        }
    }

    FormSection {
        title: qsTr("Resetting the picture")

        FormNumber {
            boxName: "resetEdgePercent"
            label: qsTr("Display reset in TM")
            tooltipId: TooltipController.TM
            setting: EcsSettings.RESET_DISPLAY_EDGE_PERCENT
            unit: qsTr("% of screen edge"); from: 10; to: 75
        }
        FormNumber {
            boxName: "resetHeadingDeviation"
            label: qsTr("Display reset in HDG STAB")
            setting: EcsSettings.RESET_DISPLAY_HDG_STAB_DEVIATION
            unit: "°"; to: 45
        }
    }
}
