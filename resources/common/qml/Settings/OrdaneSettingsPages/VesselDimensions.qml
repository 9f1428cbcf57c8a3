import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Settings/Form"

// The size of the vessel and of a coupled barge, from which the safety depth and height follow.
FormPage {
    id: page

    function verticalText(metres) {
        return helpMethods.checkVerticalMeasureRead(metres).toFixed(1) + " " + helpMethods.unitVerticalMeasureLabel()
    }

    store: Settings.Vessel

    component Length: FormNumber { unit: qsTr("m"); to: 511; decimals: 1 }

    component Vertical: FormNumber {
        factor: helpMethods.checkVerticalMeasureRead(1)
        unit: helpMethods.unitVerticalMeasureLabel()
        to: 99 * factor
        decimals: 1
        step: 0.1
    }

    FormSection {
        title: qsTr("Draught and height")

        Vertical { objectName: "draught"; label: qsTr("Present draught"); setting: VesselSettings.VESSEL_DRAUGHT_CURRENT }
        Vertical { objectName: "clearance"; label: qsTr("Under-keel clearance"); setting: VesselSettings.VESSEL_CLEARENCE }
        Vertical { label: qsTr("Design draught"); setting: VesselSettings.VESSEL_DRAUGHT_DESIGNED_WATERLINE }
        Vertical { label: qsTr("Height above design waterline"); setting: VesselSettings.VESSEL_HEIGHT_MAX }
        FormReading {
            label: qsTr("Safety depth")
            text: helpMethods.checkDepthRead(UKCManager.safetyDepth).toFixed(1) + " " + helpMethods.unitDepthLabel()
        }
        FormReading { label: qsTr("Actual air draught"); text: page.verticalText(UKCManager.safetyHeight) }
        FormNote {
            text: qsTr("Both allow for the water level. The air draught also grows by what the vessel draws less than designed.")
        }
    }

    FormSection {
        title: qsTr("Hull, from the reference point")

        Length { label: qsTr("To the bow"); setting: VesselSettings.VESSEL_CCRP_A }
        Length { label: qsTr("To the stern"); setting: VesselSettings.VESSEL_CCRP_B }
        Length { label: qsTr("To the port side"); setting: VesselSettings.VESSEL_CCRP_C; to: 63 }
        Length { label: qsTr("To the starboard side"); setting: VesselSettings.VESSEL_CCRP_D; to: 63 }
        Length { label: qsTr("Anchor, forward"); setting: VesselSettings.ANCHOR_X; from: -511 }
        Length { label: qsTr("Anchor, to starboard"); setting: VesselSettings.ANCHOR_Y; from: -63; to: 63 }
        FormNote { text: qsTr("The reference point (CCRP) is the place on board to which all positions refer, usually the helm.") }
    }

    FormSection {
        title: qsTr("Barge")

        FormCheck { id: coupled; label: qsTr("A barge is coupled"); setting: VesselSettings.BARGE_IS_EXIST }

        FormGroup {
            enabled: coupled.checked

            FormChoice {
                label: qsTr("Place")
                setting: VesselSettings.BARGE_POSITION
                options: [qsTr("Port side"), qsTr("Starboard side"), qsTr("Ahead"), qsTr("Astern")]
            }
            Length { label: qsTr("Length"); setting: VesselSettings.BARGE_LENGTH }
            Length { label: qsTr("Width"); setting: VesselSettings.BARGE_WIDTH; to: 63 }
            Vertical { label: qsTr("Present draught"); setting: VesselSettings.BARGE_DRAUGHT_CURRENT }
            Vertical { label: qsTr("Under-keel clearance"); setting: VesselSettings.BARGE_CLEARENCE }
            Vertical { label: qsTr("Design draught"); setting: VesselSettings.BARGE_DRAUGHT_DESIGNED_WATERLINE }
            Vertical { label: qsTr("Height above design waterline"); setting: VesselSettings.BARGE_HEIGHT_MAX }
        }
    }
}
