import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Settings/Form"

// Who the vessel is, and the figures that new routes start from.
FormPage {
    store: Settings.Vessel

    component ShortDistance: FormNumber {
        factor: helpMethods.checkSmallDistanceRead(1)
        unit: helpMethods.unitSmallDistanceLabel()
        to: 5 * factor
        decimals: helpMethods.unitSmallDistance ? 2 : 0
        step: helpMethods.unitSmallDistance ? 0.1 : 5
    }

    FormSection {
        title: qsTr("Identity")

        FormText {
            objectName: "shipName"
            label: qsTr("Name")
            setting: VesselSettings.SHIP_NAME
            pattern: /[0-9A-Za-zА-Яа-яЁё ]{0,64}/
        }
        FormText { label: qsTr("Call sign"); setting: VesselSettings.CALL_SIGN; pattern: /[0-9A-Za-z]{0,32}/ }
        FormText {
            objectName: "mmsi"
            label: qsTr("MMSI")
            setting: VesselSettings.MMSI
            pattern: /([1-9][0-9]{8})?/
            hint: qsTr("Nine digits")
        }
        FormText { label: qsTr("IMO number"); setting: VesselSettings.IMO; pattern: /([0-9]{7})?/; hint: qsTr("Seven digits") }
    }

    FormSection {
        title: qsTr("Route planning")

        FormNumber {
            label: qsTr("Economical speed")
            setting: VesselSettings.ECONOMIC_SPEED
            factor: helpMethods.checkVesselSpeedRead(1)
            unit: helpMethods.unitVesselSpeedLabel()
            from: 0.1; to: 99; decimals: 1
        }
        ShortDistance { label: qsTr("Turning radius"); setting: VesselSettings.TURN_RADIUS }
        ShortDistance { label: qsTr("Cross-track limit, port"); setting: VesselSettings.DEVIATION_PORT }
        ShortDistance { label: qsTr("Cross-track limit, starboard"); setting: VesselSettings.DEVIATION_STBD }
        FormNumber { label: qsTr("Largest drift angle"); setting: VesselSettings.MAX_DRIFT_ANGLE; unit: "°"; to: 180 }
    }

    FormSection {
        title: qsTr("Voyage data for the AIS")

        FormChoice {
            label: qsTr("Type of ship")
            setting: VesselSettings.SHIP_TYPE
            options: [qsTr("Not available"), qsTr("Fishing"), qsTr("Towing"), qsTr("Dredging"), qsTr("Diving operations"),
                      qsTr("Sailing"), qsTr("Pleasure craft"), qsTr("High-speed craft"), qsTr("Pilot vessel"),
                      qsTr("Search and rescue"), qsTr("Tug"), qsTr("Port tender"), qsTr("Law enforcement"),
                      qsTr("Passenger ship"), qsTr("Cargo ship"), qsTr("Tanker"), qsTr("Other")]
            values: [0, 30, 31, 33, 34, 36, 37, 40, 50, 51, 52, 53, 55, 60, 70, 80, 90]
        }
        FormChoice {
            label: qsTr("Navigational status")
            setting: VesselSettings.NAVIGATION_STATUS
            options: [qsTr("Under way using engine"), qsTr("At anchor"), qsTr("Not under command"),
                      qsTr("Restricted manoeuvrability"), qsTr("Constrained by draught"), qsTr("Moored"), qsTr("Aground"),
                      qsTr("Engaged in fishing"), qsTr("Under way sailing"), qsTr("Towing astern"),
                      qsTr("Pushing or towing alongside"), qsTr("Not defined")]
            values: [0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 15]
        }
        FormNumber { label: qsTr("Persons on board"); setting: VesselSettings.PEOPLE_ON_BOARD; to: 9999 }
    }
}
