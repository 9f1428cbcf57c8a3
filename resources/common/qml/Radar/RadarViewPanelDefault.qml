import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar/Controls"

// The controls of a radar whose video is filtered in the workstation.
RadarGroup {
    id: panel

    // The settings page offers more than the overlay panel.
    property bool isSettingsPage: false

    RadarDistanceScale {}
    RadarSlider { objectName: "radarGain"; text: qsTr("Gain"); key: RadarSettings.FilterGain }
    RadarAutoSlider {
        objectName: "radarSea"
        text: qsTr("Sea")
        key: RadarSettings.FilterSea
        autoKey: RadarSettings.FilterAutoSea
        locksWhileAuto: panel.isSettingsPage
    }
    RadarSlider { text: qsTr("Rain"); key: RadarSettings.FilterRain }
    RadarSelector { text: qsTr("IR"); key: RadarSettings.SW_FilterIR_id; listKey: RadarSettings.SW_FilterIR_list }
    RadarSlider { text: qsTr("Transparency"); key: RadarSettings.ColorOpacity }
    RadarSlider { text: qsTr("Brightness"); key: RadarSettings.ColorBrightness }
    RadarSlider { text: qsTr("Contrast"); key: RadarSettings.ColorContrast }
    RadarFrequencySlider {}
    RadarSlider {
        visible: panel.isSettingsPage
        text: qsTr("Dead zone,m")
        key: RadarSettings.SW_FilterMainBang
        from: 0.5
        to: 30
        stepSize: 0.5
    }
}
