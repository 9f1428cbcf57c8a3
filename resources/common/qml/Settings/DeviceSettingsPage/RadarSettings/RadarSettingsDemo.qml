import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Radar"
import "qrc:/common/qml/Radar/Controls"

RadarPage {
    RadarPrimarySection {
        showsMaster: true

        RadarViewPanelDefault { isSettingsPage: true }
    }
    RadarSection {
        title: qsTr("Demo")

        RadarSelector {
            text: qsTr("Демо сцена")
            key: RadarSettings.RadarVideoTest_id
            listKey: RadarSettings.RadarVideoTest_list
        }
    }
    RadarAlignmentSection {}
    RadarMonitorSection {}
    RadarSettingsArpaTracker {}
}
