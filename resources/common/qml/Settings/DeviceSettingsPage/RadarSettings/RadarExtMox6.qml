import QtQuick 2.15
import "qrc:/common/qml/Radar"
import "qrc:/common/qml/Radars/Expert/Handlers/Mox6"

RadarPage {
    RadarPrimarySection {
        showsMaster: true

        RadarViewPanelDefault { isSettingsPage: true }
    }
    RadarSection {
        title: qsTr("MOX-6")

        Mox6_circuit {}
        Mox6_adc {}
    }
    RadarAlignmentSection {}
    RadarMonitorSection {}
    RadarSettingsArpaTracker {}
}
