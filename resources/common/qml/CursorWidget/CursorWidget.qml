import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/js/Methods.js" as Methods
import "qrc:/common/qml/Components"

// The position under the cursor with its bearing and distance from the ship, then Wi-Fi and battery.
Rectangle {
    id: root

    property string lat: "00°00.000"
    property string lon: "000°00.000"
    property double peleng: 0
    // Nautical miles.
    property double distance: 0

    property bool inKilometres: Number(Settings.ECS.getSetting(EcsSettings.UNITS_DISTANCE)) === 1

    signal coordsClicked()

    function small(text) {
        return "<font size=\"2\">" + text + "</font>"
    }

    function distanceText() {
        return inKilometres ? Methods.convertNMToKm(distance).toFixed(2) + small(" " + qsTr("km"))
                            : distance.toFixed(2) + small(" " + qsTr("NM"))
    }

    implicitHeight: 30 * sf
    color: styles.cursorWidget.colorBackground

    component Readout: Text {
        width: parent.width
        height: parent.height / 2
        verticalAlignment: Text.AlignVCenter
        color: styles.cursorWidget.colorText
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        font { family: fontDroid.name; pixelSize: 12 * sf }
    }

    Connections {
        target: Settings.ECS
        function onSettingChanged(setting, value) {
            if (setting === EcsSettings.UNITS_DISTANCE)
                root.inKilometres = Number(value) === 1
        }
    }

    Column {
        x: 4 * sf
        width: root.width * 0.35 - x
        height: root.height

        Readout {
            objectName: "cursorBearing"
            textFormat: Text.StyledText
            text: root.small(qsTr("П ")) + Methods.toCourseFormat(root.peleng)
        }
        Readout {
            objectName: "cursorDistance"
            textFormat: Text.StyledText
            text: root.small(qsTr("Д ")) + root.distanceText()
        }
    }

    MouseArea {
        id: coords
        objectName: "cursorCoords"
        x: root.width * 0.35
        width: root.width * 0.45
        height: root.height
        onClicked: root.coordsClicked()

        Column {
            anchors { left: parent.left; right: location.left }
            height: parent.height

            Readout { objectName: "cursorLatitude"; text: " " + root.lat; horizontalAlignment: Text.AlignRight }
            Readout { objectName: "cursorLongitude"; text: root.lon; horizontalAlignment: Text.AlignRight }
        }
        ImageColored {
            id: location
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 16 * sf
            height: width
            imageMargins: 1 * sf
            source: "qrc:/common/icons/Common/Location.svg"
            color: styles.cursorWidget.colorContent
        }
    }

    WorkstationTiles {
        anchors { left: coords.right; right: parent.right }
        height: root.height
    }
}
