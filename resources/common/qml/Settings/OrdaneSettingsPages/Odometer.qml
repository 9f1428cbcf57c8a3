import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/NavigationWidget" as Navigation

// The distance run, and the resets of its two counters.
Item {
    id: page

    function distanceText(miles) {
        return miles < 0 ? qsTr("N/D")
                         : helpMethods.checkDistanceRead(miles).toFixed(1) + " " + helpMethods.unitDistanceLabel()
    }

    function showThreshold() {
        threshold.show(helpMethods.checkDistanceRead(Number(Settings.ECS.getSetting(EcsSettings.ODOMETER_TRASHHOLD))))
    }

    Component.onCompleted: showThreshold()

    Navigation.NavigationValues { id: values }

    ScrollingPage {
        anchors.fill: parent

        Column {
            spacing: 8 * sf

            Grid {
                columns: 2
                rowSpacing: 8 * sf
                columnSpacing: 20 * sf
                verticalItemAlignment: Grid.AlignVCenter

                LabelVimera { text: qsTr("Trip distance") + ":" }
                LabelVimera { objectName: "tripDistance"; text: page.distanceText(values.tripDistance) }

                LabelVimera { text: qsTr("Total distance") + ":" }
                LabelVimera { objectName: "totalDistance"; text: page.distanceText(values.totalDistance) }

                LabelVimera { text: qsTr("Threshold distance") + ":" }
                QuantityBox {
                    id: threshold
                    boxName: "odometerThreshold"
                    to: 999
                    decimals: 2
                    step: 0.1
                    controlStep: 0.01
                    unit: helpMethods.unitDistanceLabel()
                    onUnitChanged: Qt.callLater(page.showThreshold)
                    onEdited: Settings.ECS.setSetting(EcsSettings.ODOMETER_TRASHHOLD, helpMethods.checkDistanceWrite(number))
                }
            }

            ButtonVimera {
                objectName: "resetTrip"
                width: 150 * sf
                text: qsTr("Reset Trip")
                onClicked: confirmation.ask(false)
            }
            ButtonVimera {
                objectName: "resetTotal"
                width: 150 * sf
                enabled: Gui.isAdminPrivilegesEnabled
                text: qsTr("Reset Total")
                onClicked: confirmation.ask(true)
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
