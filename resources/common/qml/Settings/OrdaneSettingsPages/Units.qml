import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Settings/Form"

// The units in which figures are shown and entered.
FormPage {
    id: page

    readonly property var metresOrFeet: [qsTr("Metres"), qsTr("Feet")]

    store: Settings.ECS

    FormSection {
        title: qsTr("Distance and speed")

        FormChoice {
            label: qsTr("Distance")
            setting: EcsSettings.UNITS_DISTANCE
            options: [qsTr("Nautical miles"), qsTr("Kilometres")]
        }
        FormChoice {
            label: qsTr("Short distance")
            setting: EcsSettings.UNITS_SMALL_DISTANCE
            options: [qsTr("Cables"), qsTr("Metres")]
        }
        FormChoice {
            label: qsTr("Vessel speed")
            setting: EcsSettings.UNITS_VESSEL_SPEED
            options: [qsTr("Kilometres per hour"), qsTr("Knots")]
        }
        FormChoice {
            label: qsTr("Wind speed")
            setting: EcsSettings.UNITS_WIND_SPEED
            options: [qsTr("Knots"), qsTr("Metres per second"), qsTr("Kilometres per hour")]
        }
    }

    FormSection {
        title: qsTr("Depth and height")

        FormChoice { objectName: "depthUnit"; label: qsTr("Depth"); setting: EcsSettings.UNITS_DEPTH; options: page.metresOrFeet }
        FormChoice {
            label: qsTr("Draught and air draught")
            setting: EcsSettings.UNITS_VERTICAL_MEASUREMENTS
            options: page.metresOrFeet
        }
        FormChoice { label: qsTr("Heights of chart objects"); setting: EcsSettings.UNITS_HEIGHT; options: page.metresOrFeet }
        FormNote { text: qsTr("The soundings drawn on the chart are always in metres.") }
    }
}
