import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Settings/Form"

// How early the monitoring of a route warns.
FormPage {
    store: Settings.ECS

    FormSection {
        title: qsTr("Leaving the track")

        FormNumber {
            label: qsTr("Time to XTD")
            setting: EcsSettings.ROUTE_ALERT_TIME_DEVIATION_ERROR
            unit: qsTr("min"); from: 1; to: 60
        }
        FormNote { text: qsTr("A caution is given this long before the ship would cross the cross-track limit.") }
    }

    FormSection {
        title: qsTr("Approaching a turn")

        FormNumber {
            label: qsTr("Time to turn")
            setting: EcsSettings.ROUTE_ALERT_TIME_TO_TURN
            unit: qsTr("s"); from: 10; to: 1800; step: 10
        }
        FormChoice {
            label: qsTr("Alert priority")
            setting: EcsSettings.ROUTE_ALERT_TIME_TO_TURN_IS_WARNING
            options: [qsTr("Warning"), qsTr("Caution")]
            values: [true, false]
        }
        FormNote { text: qsTr("A turn is announced this long before its wheel-over line.") }
    }
}
