import QtQuick 2.15
import qrv.settings 1.3
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"

// Asks for the radius of the safety circle and starts the anchor watch. It is dragged by its title.
Item {
    id: panel

    property real heading: NaN
    readonly property bool hasHeading: helpMethods.isCourseValid(heading)

    function open() {
        visible = true
        dialog.open()
    }

    function close() {
        dialog.close()
    }

    function refresh() {
        heading = OwnShip.hdg()
        radius.from = Math.ceil(OwnShip.overallSize()) || 0
        const savedRadius = Number(Settings.Vessel.getSetting(VesselSettings.ANCHOR_WATCH_RADIUS))
        radius.displayValue = radius.textFromValue(Math.max(radius.from, savedRadius))
    }

    function pushIntoView() {
        const corner = mapToItem(sdkView.contentItem, 0, 0)
        const maximumX = sdkView.width - sdkView.rightLayout.width - width
        x += Math.max(Math.min(corner.x, maximumX), 0) - corner.x
        y += Math.max(Math.min(corner.y, sdkView.height - height), 0) - corner.y
    }

    component Caption: Text {
        color: styles.controls.colorDialogTitleText
        font.family: fontRegular.name
        font.pixelSize: 18 * sf
    }

    component Choice: ButtonDialogVimera {
        width: 150 * sf
        height: 26 * sf
    }

    objectName: "anchorWatchDialog"
    width: 500 * sf
    height: 110 * sf
    z: 100000000
    visible: false

    onVisibleChanged: refresh()

    Connections {
        target: OwnShip

        function onHdgChanged(heading) { panel.heading = heading }
    }

    DialogBlank {
        id: dialog
        anchors.centerIn: parent
        width: panel.width
        height: panel.height

        onVisibleChanged: if (!visible) panel.visible = false

        Caption {
            id: title
            objectName: "anchorWatchTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: (panel.hasHeading ? 8 : 24) * sf
            text: panel.hasHeading ? qsTr("Activate anchor watch?") : qsTr("A course is required for anchor watch")
            font.bold: true
        }

        MouseArea {
            width: parent.width
            height: title.height + 10 * sf
            cursorShape: Qt.SizeAllCursor
            drag { target: panel; smoothed: false }
            onReleased: panel.pushIntoView()
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 38 * sf
            spacing: 8 * sf
            visible: panel.hasHeading

            Caption { text: qsTr("Radius of the safety circle:") }
            SpinBoxVimera {
                id: radius
                objectName: "anchorWatchRadius"
                width: 110 * sf
                to: 4000
                step: 10
                controlStep: 1
                decimals: 0
            }
            Caption { text: qsTr("m.") }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 11 * sf }
            spacing: 10 * sf

            Choice {
                objectName: "anchorWatchActivate"
                visible: panel.hasHeading
                text: qsTr("Activate")
                onClicked: {
                    radius.setValue(radius.displayValue)
                    OwnShip.activateAnchorWatch(radius.value)
                    panel.close()
                }
            }
            Choice {
                objectName: "anchorWatchClose"
                text: panel.hasHeading ? qsTr("Cancel") : qsTr("Ok")
                onClicked: panel.close()
            }
        }
    }
}
