import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar"
import "qrc:/common/qml/Radar/Controls"

RadarPage {
    readonly property bool hasControl: primary.hasControl

    component ControlReport: RadarReport { width: 220 * sf; key: RadarSettings.ControlChannelDiagnosticReport }

    sectionsEnabled: !rejected.flag

    RadarValue { id: rejected; key: RadarSettings.CHANNEL_REJECTED }

    RadarPrimarySection {
        showsMaster: true

        RadarViewPanelONWA { id: primary; isSettingsPage: true }
    }

    RadarSection {
        title: qsTr("Additional settings")

        RadarGroup {
            enabled: hasControl

            RadarButton {
                caption: qsTr("Reset settings")
                onClicked: {
                    radar.set(RadarSettings.ONWA_reset, true);
                    radar.set(RadarSettings.SettingsReset, true);
                }
            }
            RadarCheckBox { width: 220 * sf; text: qsTr("Zoom"); key: RadarSettings.ONWA_zoom_mode }
            RadarNumber { text: qsTr("MainBang"); key: RadarSettings.ONWA_mainbang_supression }
            RadarSelector {
                text: qsTr("ADC")
                key: RadarSettings.ONWA_adc_voltage_id
                listKey: RadarSettings.ONWA_adc_voltage_list
            }
            RadarSelector {
                text: qsTr("STC")
                key: RadarSettings.ONWA_stc_level_id
                listKey: RadarSettings.ONWA_stc_level_list
            }
            RadarCheckBox { id: autoTune; text: qsTr("Auto tune"); key: RadarSettings.ONWA_autotune_on }
            RadarSelector {
                key: RadarSettings.ONWA_autotune_mode_id
                texts: [qsTr("fast"), qsTr("full")]
                enabled: autoTune.checked
            }
            RadarNumber {
                text: qsTr("Manual\ntune")
                key: RadarSettings.ONWA_manual_tune
                from: 5
                to: 30
                decimals: 2
                step: 0.01
                enabled: !autoTune.checked
            }
        }
        RadarNumber {
            text: qsTr("Scale factor \n(off-centring)")
            key: RadarSettings.ONWA_Range_OffCenterFactor
            from: 1.5
            to: 1.75
            decimals: 3
            step: 0.001
        }
        RadarReport {
            title: qsTr("\n\nDiagnostic").trim()
            key: RadarSettings.VideoChannelDiagnosticReport
            read: () => RadarSensorSettingsModel.getRlsInfo()
        }
    }

    RadarAlignmentSection { controlsEnabled: hasControl }

    RadarSection {
        title: qsTr("Network settings")

        RadarAddress { text: qsTr("MAC"); key: RadarSettings.ONWA_Connect_MAC; isMac: true }
        RadarAddress { text: qsTr("IP"); key: RadarSettings.ONWA_Connect_Control_IP }
        RadarAddress { text: qsTr("Master"); key: RadarSettings.ONWA_Connect_Master_IP }
        RadarAddress { text: qsTr("Gate"); key: RadarSettings.ONWA_Connect_Gateway_IP }
        RadarAddress { text: qsTr("Mask"); key: RadarSettings.ONWA_Connect_Mask_IP }
        RadarButton {
            caption: qsTr("Apply\nSave in radar")
            key: RadarSettings.ONWA_Connect_ApplyConfig
            enabled: hasControl
        }
        RadarButton { caption: qsTr("Reconnect"); key: RadarSettings.Device_Reconnect }
        RadarGroup {
            RadarReport {
                width: 220 * sf
                title: qsTr("Video data")
                key: RadarSettings.VideoChannelDiagnosticReport
                read: () => RadarSensorSettingsModel.getChannelInfo_ONWA_Video()
            }
            ControlReport {
                title: qsTr("Control channel")
                read: () => RadarSensorSettingsModel.getChannelInfo_ONWA_Control()
            }
            ControlReport { title: qsTr("Status"); read: () => RadarSensorSettingsModel.getChannelInfo_ONWA_Status() }
            ControlReport { title: qsTr("Status 2"); read: () => RadarSensorSettingsModel.getChannelInfo_ONWA_StatusBC() }
        }
    }

    RadarMonitorSection {}
    RadarSettingsArpaTracker {}
}
