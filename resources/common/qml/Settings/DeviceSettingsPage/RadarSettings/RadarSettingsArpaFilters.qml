import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar/Controls"

// How the video is filtered for the tracker.
RadarGroup {
    RadarAutoSlider {
        text: qsTr("ArpaGain")
        key: RadarSettings.SW_FilterARPA_Gain
        autoText: qsTr("auto")
        autoKey: RadarSettings.ARPA_GainAuto
    }
    RadarAutoSlider {
        text: qsTr("ArpaSea")
        key: RadarSettings.SW_FilterARPA_Sea
        autoText: qsTr("auto")
        autoKey: RadarSettings.ARPA_SeaAuto
        locksWhileAuto: false
    }
    RadarSlider { text: qsTr("ScanToScan"); key: RadarSettings.SW_FilterARPA_S2S }
    RadarNumber {
        text: qsTr("Beam \nwidth") + ",°"
        key: RadarSettings.SW_FilterARPA_PulseWidth
        to: 10
        decimals: 1
        step: 0.1
    }
    RadarNumber {
        text: qsTr("Target \nmax size") + "," + qsTr("m")
        key: RadarSettings.SW_FilterARPA_TargetLenMax
        to: 10000
        step: 10
    }
    RadarSelector {
        text: qsTr("Show\nsignal")
        key: RadarSettings.SW_FilterShowComponent_id
        listKey: RadarSettings.SW_FilterShowComponent_list
        isOwnList: true
    }
    RadarDistance { text: qsTr("STC dist."); key: RadarSettings.SW_FilterPreStcDistNm; maximumNm: 20 }
    RadarSlider { text: qsTr("STC level"); key: RadarSettings.SW_FilterPreStc; from: -75; to: 75 }
}
