import QtQuick 2.15
import qrv.settings 1.3
import Tooltips 1.0
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Settings/Form"

// What counts as safe water, and how the chart is drawn.
FormPage {
    store: Settings.Chart

    Timer {
        interval: 1000
        repeat: true
        running: true
        triggeredOnStart: true
        onTriggered: {
            const depth = UKCManager.ukcEnabled ? UKCManager.safetyDepth : UKCManager.getUKCSafetyDepth()
            remaining.text = UKCManager.getWlControlTimeRemainigMin() + " " + qsTr("min")
            calculated.text = helpMethods.checkVerticalMeasureRead(depth).toFixed(1) + " "
                            + helpMethods.unitVerticalMeasureLabel()
        }
    }

    FormSection {
        title: qsTr("Safety depth and water level")
        store: Settings.ECS

        FormChoice {
            id: management
            label: qsTr("UKC Management")
            tooltipId: TooltipController.UKC
            enabled: UKCManager.canSwitchUKCEnabled()
            setting: EcsSettings.UKC_MANAGEMENT_ENABLED
            options: [qsTr("Disabled"), qsTr("Enabled")]
            values: [false, true]
        }
        FormGroup {
            store: Settings.Chart
            visible: !management.stored

            FormDepth { label: qsTr("Safety contour"); setting: ChartSettings.SAFETY_CONTOUR }
            FormDepth { label: qsTr("Safety depth"); setting: ChartSettings.SAFETY_DEPTH }
        }
        FormDepth {
            id: level
            objectName: "waterLevel"
            label: qsTr("Water level elevation\n above chart datum")
            setting: EcsSettings.EXCEEDING_WATER_LEVEL
            from: -999.9; to: 999.9
        }
        FormNumber { label: qsTr("Duration"); setting: EcsSettings.WATER_LEVEL_DURATION; unit: qsTr("min"); from: 1; to: 120 }
        FormReading { id: remaining; label: qsTr("Time remaining") }
        FormRow {
            // A level that is still right has to be entered again too, to start its time anew.
            ButtonVimera {
                objectName: "confirmWaterLevel"
                text: qsTr("Confirm the level")
                onClicked: level.save(level.stored)
            }
        }
        FormReading { id: calculated; label: qsTr("Calculated safety depth") }
        FormNote { text: qsTr("The value is calculated based on vessel’s draught,\nunder keel allowance,and current water level") }
    }

    FormSection {
        title: qsTr("Symbols")

        FormChoice { id: symbolSet; label: qsTr("Symbol set"); setting: ChartSettings.PORTRAYAL_STYLE; options: ["S-52", "INT 1"] }
        FormGroup {
            enabled: symbolSet.index === 0

            FormChoice {
                label: qsTr("Buoys and beacons")
                setting: ChartSettings.PAPER_CHART_SYMBOLS
                options: [qsTr("Simplified"), qsTr("Paper chart")]
                values: [false, true]
            }
        }
        FormChoice {
            label: qsTr("Area boundaries")
            setting: ChartSettings.SYMBOLIZED_BOUNDARIES
            options: [qsTr("Plain"), qsTr("Symbolized")]
            values: [false, true]
        }
        FormChoice {
            label: qsTr("Symbol size")
            setting: ChartSettings.SYMBOL_SIZE
            options: [qsTr("Small"), qsTr("Normal"), qsTr("Large"), qsTr("Very large")]
        }
        FormCheck { label: qsTr("Mark isolated dangers"); setting: ChartSettings.DANGER_SYMBOL }
        FormCheck { label: qsTr("Light sectors at full length"); setting: ChartSettings.FULL_LIGHT_LINES }
        FormCheck { label: qsTr("Leave out detail when zoomed out (SCAMIN)"); setting: ChartSettings.SCAMIN }
        FormCheck { label: qsTr("Names in the national language"); setting: ChartSettings.NATIONAL_LANGUAGE }
    }

    FormSection {
        title: qsTr("Depth shades")

        FormChoice { id: shades; label: qsTr("Shades"); setting: ChartSettings.COLOR_MODE; options: [qsTr("Four"), qsTr("Two")] }
        FormGroup {
            enabled: shades.index === 0

            FormDepth { label: qsTr("Shallow contour"); setting: ChartSettings.SHALLOW_CONTOUR; step: 1 }
            FormDepth { label: qsTr("Deep contour"); setting: ChartSettings.DEEP_CONTOUR; step: 1 }
        }
        FormCheck { label: qsTr("Hatch the water inside the safety contour"); setting: ChartSettings.SHALLOW_PATTERN }
    }

    FormSection {
        title: qsTr("Over the chart")

        FormCheck { label: qsTr("Latitude and longitude grid"); setting: ChartSettings.LAT_LON_GRID }
        FormCheck { label: qsTr("Event marks"); setting: ChartSettings.EVENTS }
    }
}
