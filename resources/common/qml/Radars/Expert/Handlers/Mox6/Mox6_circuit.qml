import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

// The Mox6 board's trigger, heading and azimuth inputs.
RadarGroup {
    component Caption: LabelVimera { height: 24 * sf }
    component Threshold: RadarNumber { width: 120 * sf; height: 24 * sf; to: 10; decimals: 2; step: 0.01 }
    component Edge: RadarSelector { width: 100 * sf; height: 24 * sf; texts: [qsTr("front"), qsTr("back")] }

    title: qsTr("Synchronization signals")
    enabled: master.flag

    RadarValue { id: master; key: RadarSettings.HW_Master }

    Grid {
        columns: 3
        spacing: 6 * sf

        Caption { text: qsTr("Signal") }
        Caption { text: qsTr("Threshold") }
        Caption { text: qsTr("Front") }
        Caption { text: qsTr("Trigger") }
        Threshold { objectName: "mox6TriggerThreshold"; key: RadarSettings.MOX6_TriggerThrs }
        Edge { key: RadarSettings.MOX6_TriggerEdge }
        Caption { text: qsTr("Heading mark") }
        Threshold { key: RadarSettings.MOX6_HeadingThrs }
        Edge { key: RadarSettings.MOX6_HeadingEdge }
        Caption { text: qsTr("Azimuth mark") }
        Threshold { key: RadarSettings.MOX6_BearingThrs }
        Edge { key: RadarSettings.MOX6_BearingEdge }
    }
    RadarMarksSelector { text: qsTr("Azimuth marks\nper turnover") }
    RadarCheckBox { text: qsTr("Simulator"); key: RadarSettings.MOX6_Simulation }
}
