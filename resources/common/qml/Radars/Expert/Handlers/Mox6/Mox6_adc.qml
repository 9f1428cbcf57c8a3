import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar/Controls"

// The Mox6 board's video input.
RadarGroup {
    component Level: RadarNumber { to: 10; decimals: 2; step: 0.01 }

    title: qsTr("Video signal")
    enabled: master.flag

    RadarValue { id: master; key: RadarSettings.HW_Master }

    RadarSelector {
        text: qsTr("Video Polarity")
        key: RadarSettings.MOX6_VideoPolarity
        texts: [qsTr("Invert"), qsTr("Normal")]
    }
    Level { text: qsTr("Video Prescaler"); key: RadarSettings.MOX6_VideoPrescaler }
    Level { text: qsTr("Video ADC ref"); key: RadarSettings.MOX6_VideoADCref }
    Level { text: qsTr("Video Offset"); key: RadarSettings.MOX6_VideoOffset }
    RadarNumber {
        text: qsTr("Bearing Offset")
        key: RadarSettings.MOX6_BearingOffset
        from: -180
        to: 180
        decimals: 1
        step: 0.1
    }
    RadarNumber { text: qsTr("Distance Offset"); key: RadarSettings.MOX6_DistanceOffset; from: -4000; to: 4000 }
    RadarCheckBox { text: qsTr("Synchromech"); key: RadarSettings.MOX6_IR }
}
