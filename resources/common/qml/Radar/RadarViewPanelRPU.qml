import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar/Controls"

// The controls of an RPU, which need the master role.
RadarGroup {
    id: panel

    property bool isSettingsPage: false

    enabled: master.flag

    RadarValue { id: master; key: RadarSettings.HW_Master }

    RadarAutoSlider {
        id: gain
        objectName: "radarGain"
        text: qsTr("Gain")
        key: RadarSettings.FilterGain
        autoKey: RadarSettings.FilterAutoGain
        onAutoToggled: if (isAuto && !sea.isAuto) radar.set(RadarSettings.FilterAutoSea, true)
    }
    RadarAutoSlider {
        id: sea
        objectName: "radarSea"
        text: qsTr("Sea")
        key: RadarSettings.FilterSea
        autoKey: RadarSettings.FilterAutoSea
        autoEnabled: !gain.isAuto
    }
    RadarSlider { text: qsTr("Rain"); key: RadarSettings.FilterRain }
    RadarSlider { text: qsTr("Transparency"); key: RadarSettings.ColorOpacity }
    RadarSlider { text: qsTr("Brightness"); key: RadarSettings.ColorBrightness; visible: panel.isSettingsPage }
    RadarSlider { text: qsTr("Contrast"); key: RadarSettings.ColorContrast; visible: panel.isSettingsPage }
    RadarFrequencySlider { visible: panel.isSettingsPage }
    RadarDistanceScale { visible: panel.isSettingsPage || !RadarModeMng.isRadarModeOn }
}
