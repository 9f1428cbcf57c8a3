import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Settings/Form"

// The chart objects that the grounding check looks for.
FormPage {
    store: Settings.GroundingCheck

    // The indicators that say whether every area is watched are not kept up to date by the store.
    component Filter: FormCheck { onClicked: store.calcSpecialAndUserAreasChecked() }

    FormSection {
        title: qsTr("Dangers")

        Filter { label: qsTr("Safety contour"); setting: GroundingCheckSettings.FILTER_SAFETY_CONTOUR }
        Filter { label: qsTr("Navigational hazards"); setting: GroundingCheckSettings.FILTER_NAVIGATIONAL_HAZARDS }
        FormNote { text: qsTr("What is not ticked on this page raises no alert ahead of the ship.") }
    }

    FormSection {
        title: qsTr("Areas with special conditions")

        Filter { id: special; label: qsTr("Watch these areas"); setting: GroundingCheckSettings.FILTER_AREAS_WITH_SPECIAL_CONDITIONS }
        Repeater {
            model: [
                [qsTr("Anchorage area"), GroundingCheckSettings.FILTER_ANCHORAGE_AREA],
                [qsTr("Area to be avoided"), GroundingCheckSettings.FILTER_AREAS_TO_BE_AVIODED],
                [qsTr("Caution area"), GroundingCheckSettings.FILTER_CAUTION_AREA],
                [qsTr("Inshore traffic zone"), GroundingCheckSettings.FILTER_INSHORE_TRAFFIC_ZONE],
                [qsTr("Marine farm or aquaculture"), GroundingCheckSettings.FILTER_MARINE_FARM_CULTURE],
                [qsTr("Military practice area"), GroundingCheckSettings.FILTER_MILLITARY_PRACTICE_AREA],
                [qsTr("Offshore production area"), GroundingCheckSettings.FILTER_OFFSHORE_PRODUCTION_AREA],
                [qsTr("Particularly sensitive sea area"), GroundingCheckSettings.FILTER_PARTICULARLY_SENSITIVE_SEA_AREA],
                [qsTr("Restricted area"), GroundingCheckSettings.FILTER_RESTRICTED_AREA],
                [qsTr("Seaplane landing area"), GroundingCheckSettings.FILTER_SEA_PLANE_LANDING_AREA],
                [qsTr("Submarine transit lane"), GroundingCheckSettings.FILTER_SUBMARINE_TRANSIT_LANE],
                [qsTr("Traffic separation zone"), GroundingCheckSettings.FILTER_TRAFFIC_SEPARATION_ZONE]
            ]

            Filter { label: modelData[0]; setting: modelData[1]; enabled: special.checked; indented: true }
        }
    }

    FormSection {
        title: qsTr("Further areas")

        Filter {
            id: further
            label: qsTr("Watch these areas")
            setting: GroundingCheckSettings.FILTER_USER_DEFINED_AREAS_FOR_WHICH_SPECIAL_CONDITION_EXIST
        }
        Repeater {
            model: [
                [qsTr("Transshipment areas and fishery zones"), GroundingCheckSettings.FILTER_INFORMATION_AREAS],
                [qsTr("Cable, pipeline, dumping and other protected areas"), GroundingCheckSettings.FILTER_PROTECTED_AREAS],
                [qsTr("Ferry and deep-water routes"), GroundingCheckSettings.FILTER_SHIP_ROUTING_SYSTEMS_AND_FERRY_ROUTES],
                [qsTr("Depth contours, shelf and economic zones"), GroundingCheckSettings.FILTER_MISCELLANEOUS]
            ]

            Filter { label: modelData[0]; setting: modelData[1]; enabled: further.checked; indented: true }
        }
    }
}
