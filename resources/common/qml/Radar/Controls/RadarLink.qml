import QtQuick 2.15
import qrv.settings 1.3

// Joins the controls of this folder to one radar of the settings model. They find it by the name `radar`.
QtObject {
    id: link

    property int radarId: RadarSensorSettingsModel.currentRadarIndex
    readonly property bool isCurrent: radarId >= 0 && radarId === RadarSensorSettingsModel.currentRadarIndex

    signal reported(int key, var value)
    // Any value may have changed.
    signal reloaded()

    function get(key) {
        if (radarId < 0)
            return undefined;
        return radarId === RadarSensorSettingsModel.currentRadarIndex ? RadarSensorSettingsModel.getSetting(key)
                                                                      : RadarSensorSettingsModel.getSetting(radarId, key);
    }

    // Without a value it is a command.
    function set(key, value) {
        if (radarId >= 0)
            RadarSensorSettingsModel.setSetting(radarId, key, value);
    }

    function config(key) { return RadarSensorSettingsModel.getConfigs(key); }

    onRadarIdChanged: reloaded()

    readonly property Connections _model: Connections {
        target: RadarSensorSettingsModel

        function onSettingSaved(id, key, value) { if (id === link.radarId) link.reported(key, value); }
        function onInfoChanged(id, key, value) { if (id === link.radarId) link.reported(key, value); }
        function onRadarsListChanged() {
            if (link.radarId < RadarSensorSettingsModel.getRadarsNames().length)
                link.reloaded();
        }
    }
}
