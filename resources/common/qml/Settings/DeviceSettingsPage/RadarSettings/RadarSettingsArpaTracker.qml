import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Radar/Controls"

RadarSection {
    title: qsTr("ARPA Tracker")

    RadarValue { id: spots; key: RadarSettings.ARPA_DetectedSpotsNum }
    RadarValue { id: tracking; key: RadarSettings.ARPA_Tracking_ON }

    RadarNumber { text: qsTr("Targets limit"); key: RadarSettings.ARPA_TargetsLimit; from: 20; to: 50 }
    RadarField {
        LabelVimera { height: parent.height; text: qsTr("spots") + " " + spots.number }
    }
    RadarSettingsArpaFilters { enabled: tracking.flag }
}
