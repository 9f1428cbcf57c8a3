import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Settings/Form"

// The vectors and past tracks of the own ship and of the targets.
FormPage {
    store: Settings.Chart

    FormSection {
        title: qsTr("Own ship")

        FormCheck { label: qsTr("Vector over ground"); setting: ChartSettings.OWNSHIP_VELOCITY_VECTOR_OVER_GROUND }
        FormCheck { label: qsTr("Vector through the water"); setting: ChartSettings.OWNSHIP_VELOCITY_VECTOR_TROUGH_WATER }
        FormCheck { label: qsTr("Heading line"); setting: ChartSettings.OWNSHIP_HDG_LINE }
        FormCheck { label: qsTr("Heading line of the second sensor"); setting: ChartSettings.OWNSHIP_AUX_HDG_LINE }
        FormCheck { label: qsTr("Path predictor"); setting: ChartSettings.OWNSHIP_PATH_PREDICTOR }
        FormCheck { label: qsTr("Outline to scale"); setting: ChartSettings.OWNSHIP_TRUE_SCALE_OUTLINE }
        FormCheck { id: ownTrack; label: qsTr("Past track"); setting: ChartSettings.OWNSHIP_PAST_TRACK }
        FormGroup {
            enabled: ownTrack.checked

            FormNumber {
                label: qsTr("Length of the track")
                setting: ChartSettings.OWNSHIP_PAST_TRACK_LENGTH
                factor: 1 / 3600; unit: qsTr("h"); from: 0.5; to: 24; decimals: 1; step: 0.5
            }
            FormMinutes {
                label: qsTr("Time labels every")
                setting: ChartSettings.OWNSHIP_PAST_TRACK_TIME_LABELS_STEP
                from: 1; to: 120
            }
        }
    }

    FormSection {
        title: qsTr("AIS targets")

        FormCheck { label: qsTr("Vector over ground"); setting: ChartSettings.AIS_VELOCITY_VECTOR_OVER_GROUND }
        FormCheck { label: qsTr("Relative vector"); setting: ChartSettings.AIS_RELATIVE_VECTOR }
        FormCheck { label: qsTr("Path predictor"); setting: ChartSettings.AIS_PATH_PREDICTOR }
        FormCheck { label: qsTr("Outline to scale"); setting: ChartSettings.AIS_TRUE_SCALE_OUTLINE }
        FormCheck { id: aisTrack; label: qsTr("Past track"); setting: ChartSettings.AIS_PAST_TRACK }
        FormGroup {
            enabled: aisTrack.checked

            FormMinutes { label: qsTr("Length of the track"); setting: ChartSettings.AIS_PAST_TRACK_LENGTH }
            FormMinutes { label: qsTr("A point every"); setting: ChartSettings.AIS_PAST_TRACK_INTERVAL; to: 10 }
        }
    }

    FormSection {
        title: qsTr("Radar targets")

        FormCheck { label: qsTr("Vector over ground"); setting: ChartSettings.ARPA_VELOCITY_VECTOR_OVER_GROUND }
        FormCheck { label: qsTr("Relative vector"); setting: ChartSettings.ARPA_RELATIVE_VECTOR }
        FormCheck { id: arpaTrack; label: qsTr("Past track"); setting: ChartSettings.ARPA_PAST_TRACK }
        FormGroup {
            enabled: arpaTrack.checked

            FormMinutes { label: qsTr("Length of the track"); setting: ChartSettings.ARPA_PAST_TRACK_LENGTH }
            FormMinutes { label: qsTr("A point every"); setting: ChartSettings.ARPA_PAST_TRACK_INTERVAL; to: 10 }
        }
    }

    FormSection {
        title: qsTr("All vessels")

        FormMinutes { label: qsTr("Vector length"); setting: ChartSettings.OWNSHIP_VELOCITY_VECTOR_LENGTH; from: 1 }
        FormMinutes { label: qsTr("Time marks every (0: none)"); setting: ChartSettings.OWNSHIP_VELOCITY_VECTOR_TIME_MARK_STEP }
        FormRow {
            label: qsTr("Erase the past tracks")

            ButtonVimera {
                objectName: "resetPastTracks"
                width: 110 * sf
                text: qsTr("Reset")
                onClicked: {
                    OwnShip.resetPastTrack()
                    Targets.resetTargetsPastTrack()
                }
            }
        }
    }
}
