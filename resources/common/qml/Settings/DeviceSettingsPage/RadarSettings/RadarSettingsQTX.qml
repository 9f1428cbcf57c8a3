import QtQuick 2.15
import "qrc:/common/qml/Radar"

RadarPage {
    RadarPrimarySection {
        RadarViewPanelDefault { isSettingsPage: true }
    }
    RadarAlignmentSection {}
    RadarMonitorSection {}
    RadarSettingsArpaTracker {}
}
