import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

RadarSection {
    property alias showsBlankSectors: blankSectors.visible

    component Offset: RadarNumber { from: -500; to: 500; decimals: 1; coarseStep: 0.1; unit: qsTr("m") }
    component Angle: RadarNumber { width: 140 * sf; height: 24 * sf; to: 360; decimals: 1; coarseStep: 0.1; unit: "°" }

    title: qsTr("Alignments. Antenna position")

    RadarNumber {
        // Step, decimals, minimum and maximum.
        readonly property var format: presentation.value || [1, 0, 0, 100]

        text: qsTr("Range adjustment")
        key: RadarSettings.RadarAdjust_Distance
        step: format[0]
        decimals: format[1]
        from: format[2]
        to: format[3]

        RadarValue { id: presentation; key: RadarSettings.RadarAdjust_DistancePresentation }
    }
    RadarNumber {
        objectName: "radarBearingAdjustment"
        text: qsTr("Bearing adjustment")
        key: RadarSettings.RadarAdjust_Angle
        from: -179.9
        to: 180
        decimals: 1
        coarseStep: 0.1
        unit: "°"
    }

    RadarGroup {
        title: qsTr("Radar")

        Offset { text: qsTr("To starboard of the reference point"); key: RadarSettings.RadarAntennaPos_X }
        Offset { text: qsTr("Ahead of the reference point"); key: RadarSettings.RadarAntennaPos_Y }
    }

    RadarGroup {
        id: blankSectors
        title: qsTr("Blank sector")

        Grid {
            columns: 3
            spacing: 6 * sf

            LabelVimera { text: "#" }
            LabelVimera { text: qsTr("Start") }
            LabelVimera { text: qsTr("Width") }
            RadarCheckBox { height: 24 * sf; text: "1"; key: RadarSettings.BlankSectorEnable }
            Angle { key: RadarSettings.BlankSectorStart }
            Angle { key: RadarSettings.BlankSectorWidth }
            RadarCheckBox { height: 24 * sf; text: "2"; key: RadarSettings.BlankSectorEnable2 }
            Angle { key: RadarSettings.BlankSectorStart2 }
            Angle { key: RadarSettings.BlankSectorWidth2 }
        }
    }
}
