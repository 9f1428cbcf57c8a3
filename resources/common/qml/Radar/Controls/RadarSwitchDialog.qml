import QtQuick 2.15
import "qrc:/common/qml/Components/Dialogs"

// Switches radars on and off, asking first when that turns another one off.
SimpleDialog {
    // What the question calls the radar that is on.
    property string subject
    property int _wanted: -1

    function toggle(radarId) {
        const current = RadarSensorSettingsModel.currentRadarIndex;
        if (current === -1 || current === radarId) {
            RadarSensorSettingsModel.setCurrentRadarIndex(current === radarId ? -1 : radarId);
            return;
        }
        _wanted = radarId;
        title = subject + " \"" + RadarSensorSettingsModel.getRadarsNames()[current] + "\""
                + qsTr(" will be turned off. Continue?");
        open();
    }

    objectName: "radarSwitchDialog"
    applyText: qsTr("Continue")
    onApply: {
        RadarSensorSettingsModel.setCurrentRadarIndex(_wanted);
        close();
    }
    onCancel: close()
}
