import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Settings/Form"

// Which targets are shown, and when one raises an alert.
FormPage {
    store: Settings.Targets

    FormSection {
        title: qsTr("Display")

        FormCheck { objectName: "showAis"; label: qsTr("Show AIS targets"); setting: TargetsSettings.AIS_SHOW }
        FormCheck { label: qsTr("Show radar targets"); setting: TargetsSettings.ARPA_Show }
        FormCheck { label: qsTr("Show DSC stations"); store: Settings.ECS; setting: EcsSettings.SULVANE_TARGETS_SHOW }
        FormCheck { label: qsTr("Label with the identity"); store: Settings.Chart; setting: ChartSettings.AIS_MMSI_LABEL }
        FormCheck { label: qsTr("Label with course and speed"); store: Settings.Chart; setting: ChartSettings.AIS_DATA_LABEL }
        FormCheck { label: qsTr("Purpose of aids to navigation"); setting: TargetsSettings.AIS_REAL_ATON_PURPOSE_SHOW }
        FormCheck {
            id: association
            label: qsTr("Associate radar targets with AIS targets")
            setting: TargetsSettings.ARPA_TargetsAssociationEnabled
        }
        FormCheck {
            label: qsTr("Draw a pair as the AIS target")
            store: Settings.Chart; setting: ChartSettings.ARPA_ASSOCIATED_AS_AIS
            enabled: association.checked; indented: true
        }
        FormNumber {
            label: qsTr("Capacity for AIS targets")
            setting: TargetsSettings.AIS_MAX_CAPACITY_AIS
            from: 20; to: 10000; step: 10
        }
    }

    FormSection {
        title: qsTr("Closest approach")

        FormCheck {
            id: calculation
            label: qsTr("Calculate CPA and TCPA")
            setting: TargetsSettings.AIS_DONT_CALCULATE_CPA_TCPA
            inverted: true
        }
        FormGroup {
            enabled: calculation.checked

            FormCheck { label: qsTr("Alarm within both limits"); setting: TargetsSettings.AIS_CPA_TCPA_ALERT }
            FormDistance {
                label: qsTr("CPA limit"); setting: TargetsSettings.AIS_CPA
                from: 0.01; decimals: 2; boxName: "cpaLimit"
            }
            FormMinutes { label: qsTr("TCPA limit"); setting: TargetsSettings.AIS_TCPA; from: 1; boxName: "tcpaLimit" }
        }
    }

    FormSection {
        title: qsTr("AIS filter")
        store: Settings.Chart

        FormCheck { id: filter; label: qsTr("Show only the following"); setting: ChartSettings.AIS_FILTER_ENABLED }
        FormGroup {
            enabled: filter.checked

            Repeater {
                model: [
                    [qsTr("Class A vessels"), ChartSettings.AIS_SHOW_A_CLASS_TARGETS],
                    [qsTr("Class B vessels"), ChartSettings.AIS_SHOW_B_CLASS_TARGETS],
                    [qsTr("Sleeping targets"), ChartSettings.AIS_SHOW_SLEEPING_TARGETS],
                    [qsTr("Base stations"), ChartSettings.AIS_SHOW_BASE_STATION],
                    [qsTr("Search and rescue aircraft"), ChartSettings.AIS_SHOW_SAR_AIR],
                    [qsTr("Distress beacons (SART)"), ChartSettings.AIS_SHOW_SART],
                    [qsTr("Real aids to navigation"), ChartSettings.AIS_SHOW_REAL_ATONS],
                    [qsTr("Virtual aids to navigation"), ChartSettings.AIS_SHOW_VIRT_ATONS]
                ]

                FormCheck { label: modelData[0]; setting: modelData[1]; indented: true }
            }
            FormCheck { id: byRange; label: qsTr("Only within a range"); setting: ChartSettings.AIS_FILTER_VISIBILITY_BY_RANGE }
            FormDistance { label: qsTr("Range"); setting: ChartSettings.AIS_FILTER_VISIBLE_RADIUS; enabled: byRange.checked }
        }
    }

    FormSection {
        title: qsTr("Zones around the ship")

        FormCheck { id: activation; label: qsTr("Activate AIS targets automatically"); setting: TargetsSettings.AIS_AUTOACTIVATION }
        FormGroup {
            enabled: activation.checked

            FormDistance { label: qsTr("Activation range"); setting: TargetsSettings.AIS_AUTOACTIVATION_RADIUS }
            FormCheck { label: qsTr("Draw its ring"); store: Settings.Chart; setting: ChartSettings.AIS_SHOW_ACTIVATION_MARK; indented: true }
        }
        FormCheck { id: guard; label: qsTr("Guard zone"); setting: TargetsSettings.AIS_DANGER_ALERT }
        FormGroup {
            enabled: guard.checked

            FormDistance { label: qsTr("Radius of the guard zone"); setting: TargetsSettings.AIS_DANGER_RADIUS }
            FormCheck { label: qsTr("Draw its ring"); store: Settings.Chart; setting: ChartSettings.AIS_SHOW_DANGER_MARK; indented: true }
        }
    }

    FormSection {
        title: qsTr("Alerts for lost targets")

        FormCheck { id: lost; label: qsTr("Vessels"); setting: TargetsSettings.AIS_LOST_TARGET_ALERT }
        FormDistance { label: qsTr("Vessels within"); setting: TargetsSettings.AIS_LOST_TARGET_RADIUS; enabled: lost.checked }
        FormCheck { id: aids; label: qsTr("Aids to navigation"); setting: TargetsSettings.AIS_ATON_ALERT }
        FormCheck { id: beacons; label: qsTr("Distress beacons (SART)"); setting: TargetsSettings.AIS_SART_ALERT }
        FormDistance {
            objectName: "atonSartDistance"
            label: qsTr("Aids and beacons within")
            setting: TargetsSettings.AIS_ATON_SART_ALERT_DISTANCE
            enabled: aids.checked || beacons.checked
        }
    }
}
