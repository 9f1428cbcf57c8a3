import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar/Controls"

// The controls of an ONWA radar. Those of its hardware need the master role and a connection.
RadarGroup {
    id: panel

    property bool isSettingsPage: false
    readonly property bool hasControl: master.flag && connected.flag

    RadarValue { id: master; key: RadarSettings.HW_Master }
    RadarValue { id: connected; key: RadarSettings.HW_ControlEstablished }

    RadarCheckBox {
        objectName: "radarTransmit"
        text: qsTr("Transmit")
        key: RadarSettings.ONWA_transmit
        enabled: panel.hasControl
    }
    RadarTuneIndicator {}
    RadarDistanceScale { visible: panel.isSettingsPage || !RadarModeMng.isRadarModeOn; enabled: panel.hasControl }
    RadarSelector {
        text: qsTr("Pulse")
        key: RadarSettings.ONWA_pulse_id
        listKey: RadarSettings.ONWA_pulse_list
        isOwnList: true
        enabled: panel.hasControl
    }
    RadarSlider { text: qsTr("Gain"); key: RadarSettings.FilterGain; enabled: panel.hasControl }
    RadarAutoSlider {
        text: qsTr("Sea")
        key: RadarSettings.FilterSea
        autoKey: RadarSettings.FilterAutoSea
        enabled: panel.hasControl
    }
    RadarSlider { text: qsTr("Rain"); key: RadarSettings.FilterRain; enabled: panel.hasControl }
    RadarSelector {
        text: qsTr("Interference \nsuppression")
        key: RadarSettings.ONWA_interference_rejection_id
        listKey: RadarSettings.ONWA_interference_rejection_list
        enabled: panel.hasControl
    }
    RadarSlider { text: qsTr("Transparency"); key: RadarSettings.ColorOpacity }
    RadarSlider { text: qsTr("Brightness"); key: RadarSettings.ColorBrightness }
    RadarSlider { text: qsTr("Contrast"); key: RadarSettings.ColorContrast }
    RadarFrequencySlider { visible: panel.isSettingsPage }
    RadarCheckBox { text: qsTr("Noise \nsupression"); key: RadarSettings.ONWA_noise_supression; enabled: panel.hasControl }
    RadarCheckBox { text: qsTr("Echo \nstrenght"); key: RadarSettings.ONWA_echo_strength; enabled: panel.hasControl }
}
