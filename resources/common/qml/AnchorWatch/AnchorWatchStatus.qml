import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/MessageWidgets"

// Stands over the chart while the anchor watch is on, also when it was restored at start, with the way to end it.
Item {
    id: status

    property bool watching: Settings.Vessel.getSetting(VesselSettings.ANCHOR_WATCH_ENABLED)
    property real radius: Settings.Vessel.getSetting(VesselSettings.ANCHOR_WATCH_RADIUS)

    signal stopRequested()

    objectName: "anchorWatchStatus"
    width: 300 * sf
    implicitHeight: Math.max(caption.height, stop.height) + 10 * sf
    visible: watching

    Connections {
        target: Settings.Vessel

        function onSettingChanged(setting, value) {
            if (setting === VesselSettings.ANCHOR_WATCH_ENABLED)
                status.watching = value;
            else if (setting === VesselSettings.ANCHOR_WATCH_RADIUS)
                status.radius = value;
        }
    }

    // Opaque, unlike a passing message: it stays as long as the watch runs, and the chart must not show through it.
    Rectangle {
        anchors.fill: parent
        radius: 3 * sf
        color: styles.controls.colorBackground
        border { width: 1; color: styles.controls.colorMessageBackground }
    }

    MessageText {
        id: caption
        objectName: "anchorWatchCaption"
        anchors { left: parent.left; right: stop.left; verticalCenter: parent.verticalCenter; margins: 5 * sf }
        text: qsTr("Anchor watch: %1 m").arg(Math.round(status.radius))
    }

    ButtonVimera {
        id: stop
        objectName: "anchorWatchStop"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 5 * sf }
        width: 80 * sf
        height: 30 * sf
        text: qsTr("Stop")
        onClicked: status.stopRequested()
    }
}
