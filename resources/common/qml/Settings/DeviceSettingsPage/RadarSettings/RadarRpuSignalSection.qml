import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar/Controls"

RadarSection {
    component Repetition: RadarNumber { from: 600; to: 3000; step: 10; unit: qsTr("Hz") }
    component Averaging: RadarSelector { listKey: RadarSettings.RPU_REG14_pulse_average_list }

    title: qsTr("Radar signal settings")

    RadarSelector {
        text: qsTr("Signal source")
        key: RadarSettings.RPU_REG04_signal_id
        listKey: RadarSettings.RPU_REG04_signal_list
    }

    RadarGroup {
        title: qsTr("Video")

        RadarSelector {
            text: qsTr("Polarity")
            key: RadarSettings.RPU_REG04_video_polarity_negative
            texts: ["+", "-"]
        }
        RadarSelector {
            text: qsTr("Input resistance")
            key: RadarSettings.RPU_REG04_video_50_75_Om
            texts: [qsTr("510 Om"), qsTr("50/75 Om")]
        }
        RadarSelector {
            text: qsTr("Attenuator")
            key: RadarSettings.RPU_REG04_video_attenuator_id
            listKey: RadarSettings.RPU_REG04_video_attenuator_list
        }
    }

    RadarGroup {
        title: qsTr("Bearing pulse")

        RadarSelector { text: qsTr("Polarity"); key: RadarSettings.RPU_REG14_bearing_polarity_neg; texts: ["+", "-"] }
        RadarSelector {
            text: qsTr("Filtering options")
            key: RadarSettings.RPU_REG14_bearing_filter_id
            listKey: RadarSettings.RPU_REG14_bearing_filter_list
        }
        RadarMarksSelector { text: qsTr("Marks for the period") }
    }

    RadarGroup {
        title: qsTr("Trigger")

        RadarSelector { text: qsTr("Polarity"); key: RadarSettings.RPU_REG14_trigger_polarity_neg; texts: ["+", "-"] }
        RadarSelector {
            text: qsTr("Filtering options")
            key: RadarSettings.RPU_REG14_trigger_filter_id
            listKey: RadarSettings.RPU_REG14_trigger_filter_list
        }
    }

    RadarGroup {
        title: qsTr("Heading pulse")

        RadarSelector { text: qsTr("Polarity"); key: RadarSettings.RPU_REG14_heading_polarity_neg; texts: ["+", "-"] }
        RadarSelector {
            text: qsTr("Filtering options")
            key: RadarSettings.RPU_REG14_heading_filter_id
            listKey: RadarSettings.RPU_REG14_heading_filter_list
        }
    }

    RadarGroup {
        title: qsTr("Settings video")

        RadarSelector {
            text: qsTr("Video Buffer Size")
            key: RadarSettings.RPU_Video_SectorsNum_id
            listKey: RadarSettings.RPU_Video_SectorsNum_list
            enabled: false
        }
        RadarSelector {
            text: qsTr("Length constraints\nrulers")
            key: RadarSettings.RPU_Video_SectorLen_id
            listKey: RadarSettings.RPU_Video_SectorLen_list
            enabled: false
        }
        RadarSelector {
            text: qsTr("Frequency division coefficient\nimpulses")
            key: RadarSettings.RPU_REG04_bearings_divider_id
            listKey: RadarSettings.RPU_REG04_bearings_divider_list
            enabled: !autoThinning.checked
        }
        RadarSelector {
            text: qsTr("Video bits")
            key: RadarSettings.RPU_REG14_bits_mode_id
            listKey: RadarSettings.RPU_REG14_bits_mode_list
        }
        RadarCheckBox { id: autoThinning; text: qsTr("Auto thinning"); key: RadarSettings.RPU_AutoTriggerDecimation }
        RadarSelector {
            text: qsTr("Decimation mode")
            key: RadarSettings.RPU_REG1C_trigger_decimation_id
            listKey: RadarSettings.RPU_REG1C_trigger_decimation_list
            enabled: !autoThinning.checked
        }
        RadarSelector {
            text: qsTr("Thinning by Timer")
            key: RadarSettings.RPU_REG04_timer_decimation_id
            listKey: RadarSettings.RPU_REG04_timer_decimation_list
            enabled: !autoThinning.checked
        }
        RadarSelector {
            text: qsTr("Pulse doubling RB")
            key: RadarSettings.RPU_REG04_dup_bearings_mode
            texts: [qsTr("without doubling"), qsTr("with doubling")]
            enabled: !autoThinning.checked
        }
    }

    RadarGroup {
        title: qsTr("Accumulation. Pulse length indication")

        Grid {
            columns: 2

            Repetition { text: qsTr("Short"); key: RadarSettings.RPU_PulseMap_SP_TriggerPRF }
            Averaging { key: RadarSettings.RPU_PulseMap_SP_Pulse_id }
            Repetition { text: qsTr("Middle"); key: RadarSettings.RPU_PulseMap_MP_TriggerPRF }
            Averaging { key: RadarSettings.RPU_PulseMap_MP_Pulse_id }
            Repetition { text: qsTr("Long"); key: RadarSettings.RPU_PulseMap_LP_TriggerPRF }
            Averaging { key: RadarSettings.RPU_PulseMap_LP_Pulse_id }
        }
    }

    RadarReport {
        title: qsTr("\n\nDiagnostics").trim()
        key: RadarSettings.VideoChannelDiagnosticReport
        read: () => RadarSensorSettingsModel.getRlsInfo()
    }
}
