import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/NavigationWidget" as Navigation
import "qrc:/common/qml/Settings/Form"

// The distance run, and the resets of its two counters.
Item {
    id: page

    function distanceText(miles) {
        return miles < 0 ? qsTr("N/D")
                         : helpMethods.checkDistanceRead(miles).toFixed(1) + " " + helpMethods.unitDistanceLabel()
    }

    Navigation.NavigationValues { id: values }

    FormPage {
        anchors.fill: parent
        store: Settings.ECS

        FormSection {
            title: qsTr("Distance run")

            FormReading {
                label: qsTr("Trip distance") + ":"
                figureName: "tripDistance"
                text: page.distanceText(values.tripDistance)
            }
            FormReading {
                label: qsTr("Total distance") + ":"
                figureName: "totalDistance"
                text: page.distanceText(values.totalDistance)
            }
            FormDistance {
                boxName: "odometerThreshold"
                label: qsTr("Threshold distance") + ":"
                setting: EcsSettings.ODOMETER_TRASHHOLD
                from: 0; to: 999; decimals: 2
            }
            FormRow {
                ButtonVimera { objectName: "resetTrip"; text: qsTr("Reset Trip"); onClicked: confirmation.ask(false) }
                ButtonVimera {
                    objectName: "resetTotal"
                    enabled: Gui.isAdminPrivilegesEnabled
                    text: qsTr("Reset Total")
                    onClicked: confirmation.ask(true)
                }
            }
            PrivilegesButton { width: 150 * sf }
        }
    }

    SimpleDialog {
        id: confirmation

        property bool isForTotal: false

        function ask(forTotal) {
            isForTotal = forTotal
            open()
        }

        title: isForTotal ? qsTr("Reset total distance?") : qsTr("Reset trip distance?")
        applyText: qsTr("Reset")
        onApply: {
            if (isForTotal)
                OwnShip.resetTotalDistance()
            else
                OwnShip.resetTripDistance()
            close()
        }
        onCancel: close()
    }
}
