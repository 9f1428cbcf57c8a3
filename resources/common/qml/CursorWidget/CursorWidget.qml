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

    function distanceText() {
        return (inKilometres ? Methods.convertNMToKm(distance) : distance).toFixed(2)
    }

    implicitHeight: 30 * sf
    color: styles.cursorWidget.colorBackground

    // A figure that shrinks to fit its share of the bar, after a small prefix and followed by a small unit.
    component Readout: Item {
        property alias text: figure.text
        property alias alignment: figure.horizontalAlignment
        property string prefix: ""
        property string unit: ""

        width: parent.width
        height: parent.height / 2

        Text {
            id: prefixLabel
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            visible: text !== ""
            text: parent.prefix
            color: styles.cursorWidget.colorText
            font { family: fontDroid.name; pixelSize: 9 * sf }
        }
        Text {
            id: figure
            objectName: "figure"
            anchors {
                left: prefixLabel.visible ? prefixLabel.right : parent.left
                right: parent.right
                leftMargin: prefixLabel.visible ? 2 * sf : 0
                rightMargin: unitLabel.visible ? unitLabel.implicitWidth + 2 * sf : 0
            }
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            color: styles.cursorWidget.colorText
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
            font { family: fontDroid.name; pixelSize: 12 * sf }
        }
        Text {
            id: unitLabel
            anchors { left: figure.left; leftMargin: figure.contentWidth + 2 * sf; verticalCenter: parent.verticalCenter }
            visible: text !== ""
            text: parent.unit
            color: styles.cursorWidget.colorText
            font { family: fontDroid.name; pixelSize: 9 * sf }
        }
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
            prefix: qsTr("П ").trim()
            text: Methods.toCourseFormat(root.peleng)
        }
        Readout {
            objectName: "cursorDistance"
            prefix: qsTr("Д ").trim()
            unit: root.inKilometres ? qsTr("km") : qsTr("NM")
            text: root.distanceText()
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

            Readout { objectName: "cursorLatitude"; text: root.lat; alignment: Text.AlignRight }
            Readout { objectName: "cursorLongitude"; text: root.lon; alignment: Text.AlignRight }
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
