import QtQuick 2.15
import qrv.settings 1.3

// Joins the radar controls to the current radar of a settings store, as RadarLink does to the settings model.
QtObject {
    id: link

    // Null in an edition without the store.
    property QtObject store: null
    // The kind of radar that the page is for.
    property int handlerType
    property int radarId: store ? store.getSetting(-1, RadarSettings.RadarCurrentId) : -1

    signal reported(int key, var value)
    signal reloaded()

    function get(key) { return store ? store.getSetting(radarId, key) : undefined; }
    function config(key) { return store ? store.getSetting(-1, key) : undefined; }

    function set(key, value) {
        if (!store)
            return;
        store.setSetting(radarId, key, value);
        reported(key, get(key));
    }

    readonly property Connections _store: Connections {
        target: link.store

        function onSettingChanged(id, key, value) {
            if (id === -1 && key === RadarSettings.RadarCurrentId) {
                link.radarId = value;
                if (link.get(RadarSettings.RadarHandlerType_id) === link.handlerType)
                    link.reloaded();
            } else if (id === link.radarId) {
                link.reported(key, link.get(key));
            }
        }
    }
}
