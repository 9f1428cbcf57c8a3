import QtQuick 2.15
import "qrc:/common/qml/Settings/DeviceSettingsPage/RadarSettings"

// The radar settings: the list of radars, one radar's page or the recordings, and the oscillogram over them.
Rectangle {
    color: styles.bottomWidget.colorBackground
    onVisibleChanged: if (!visible) RadarSensorSettingsModel.cancelEditing()
    Component.onCompleted: {
        RadarSensorSettingsModel.cancelEditing();
        pages.active = true;
    }

    Loader {
        id: pages
        anchors.fill: parent
        active: false
        source: RadarSensorSettingsModel.radarSource
        onLoaded: {
            oscillogram.visible = false;
            if ("oscWindow" in item)
                item.oscWindow = oscillogram;
        }
    }

    RadarOscWindow {
        id: oscillogram
        // Over the whole window, where it is blurred with the rest.
        parent: workspace
    }
}
