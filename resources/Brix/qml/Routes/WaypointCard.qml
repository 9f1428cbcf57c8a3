import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Routes/Internal"

// One waypoint of the edited route, and the leg that starts there.
Rectangle {
    id: card

    property bool selected: false
    property var groupWidths: []
    // The last waypoint starts no leg, and so has no direction or distance to show.
    property bool hasLeg: true
    readonly property int row: index

    signal clicked(int modifiers)
    signal focused()
    // For every selected waypoint.
    signal edited(string role, var value)
    signal groupResized(int group, real newWidth)

    component Caption: LabelVimera { font.bold: false }

    // Two rows of a caption and a value, with an edge to drag.
    component Group: Item {
        id: group

        default property alias cells: grid.data
        property int number: 0
        property Item owner: null

        width: (owner.groupWidths[number] || 0) * sf + 24 * sf
        height: grid.height

        GridLayout {
            id: grid
            width: parent.width - 24 * sf
            columns: 2
            rowSpacing: 4 * sf
            columnSpacing: 6 * sf
        }

        Rectangle {
            x: parent.width - 12 * sf
            width: 1
            height: parent.height
            color: styles.bottomWidget.colorBlockSeparator

            MouseArea {
                anchors { fill: parent; leftMargin: -8 * sf; rightMargin: -8 * sf }
                cursorShape: Qt.SplitHCursor
                preventStealing: true
                onPositionChanged: group.owner.groupResized(group.number, mapToItem(group, mouse.x, 0).x / sf - 12)
            }
        }
    }

    component Reading: LabelVimera {
        Layout.fillWidth: true
        Layout.preferredHeight: 24 * sf
    }

    height: (content.item ? content.item.height : Math.round(52 * sf)) + 16 * sf
    radius: 4 * sf
    color: styles.tableWidget.colorRowBackgroundSecond
    border.width: selected ? 3 : 1
    border.color: selected ? styles.bottomWidget.colorControlTextHighlited : styles.bottomWidget.colorBlockSeparator

    MouseArea {
        anchors.fill: parent
        onClicked: {
            card.forceActiveFocus();
            card.clicked(mouse.modifiers);
        }
    }

    // The editors take a while to make, and the list makes a screenful of cards at once: they are made a few in each
    // frame, and the waypoint's number and position stand in their place meanwhile.
    Loader {
        id: content
        anchors { left: parent.left; right: locate.left; top: parent.top; margins: 8 * sf }
        asynchronous: true
        sourceComponent: layout
    }

    LabelVimera {
        objectName: "waypointSummary"
        anchors { left: content.left; leftMargin: 6 * sf; verticalCenter: parent.verticalCenter }
        visible: content.status !== Loader.Ready
        text: indexRole + "      " + qsTr("LAT") + " " + latRole + "      " + qsTr("LON") + " " + lonRole
    }

    // The header stands beside the values where there is room, and above them otherwise.
    Component {
        id: layout

        Flow {
            spacing: 6 * sf

            Row {
                spacing: 8 * sf
                rightPadding: 18 * sf

                Rectangle {
                    width: Math.max(height, number.implicitWidth + 8 * sf)
                    height: 24 * sf
                    radius: height / 2
                    color: card.selected ? styles.tableWidget.colorRowBackgroundHighlighted : styles.bottomWidget.colorBarBackground

                    LabelVimera {
                        id: number
                        anchors.centerIn: parent
                        text: indexRole
                        color: card.selected ? styles.tableWidget.colorTextHighlighted : styles.bottomWidget.colorTitleText
                    }
                }

                NameField {
                    objectName: "waypointName"
                    width: 200 * sf
                    placeholderText: qsTr("Enter point name")
                    shown: nameRole
                    onFocused: card.focused()
                    onEntered: card.edited("nameRole", entry)
                }
            }

            Row {
                Group {
                    owner: card
                    number: 0

                    Caption { text: qsTr("LAT") }
                    CoordinateField {
                        objectName: "waypointLatitude"
                        Layout.fillWidth: true
                        value: latRole
                        onFocused: card.focused()
                        onEntered: RoutesEditModel.wpDataNewValue([card.row], "latRole", entry)
                    }
                    Caption { text: qsTr("LON") }
                    CoordinateField {
                        objectName: "waypointLongitude"
                        Layout.fillWidth: true
                        isLatitude: false
                        value: lonRole
                        onFocused: card.focused()
                        onEntered: RoutesEditModel.wpDataNewValue([card.row], "lonRole", entry)
                    }
                }

                Group {
                    owner: card
                    number: 1

                    Caption { text: card.hasLeg ? qsTr("Dir.") : "" }
                    // Numbers, also while a removed card is taken down.
                    Reading { text: card.hasLeg ? Number(legBearRole).toFixed(1) + "°" : "" }
                    Caption { text: card.hasLeg ? qsTr("Dist.") : "" }
                    Reading { text: card.hasLeg ? helpMethods.checkDistanceRead(Number(legDistRole)).toFixed(2) + " " + helpMethods.unitDistanceLabel() : "" }
                }

                Group {
                    owner: card
                    number: 2

                    Caption { text: qsTr("Radius") }
                    SmallDistanceField {
                        objectName: "waypointRadius"
                        Layout.fillWidth: true
                        unit: helpMethods.unitSmallDistanceLabel()
                        miles: turnRadiusRole[0]
                        onFocused: card.focused()
                        onMilesEntered: card.edited("turnRadiusRole", distance)
                    }
                    Caption { text: qsTr("Speed") }
                    SpeedField {
                        objectName: "waypointSpeed"
                        Layout.fillWidth: true
                        unit: helpMethods.unitVesselSpeedLabel()
                        knots: plannedSpeedRole
                        onFocused: card.focused()
                        onKnotsEntered: card.edited("plannedSpeedRole", speed)
                    }
                }

                Group {
                    owner: card
                    number: 3

                    Caption { text: qsTr("XTD") }
                    SmallDistanceField {
                        objectName: "waypointCorridor"
                        Layout.fillWidth: true
                        unit: helpMethods.unitSmallDistanceLabel()
                        miles: devPortRole + devStarRole
                        onFocused: card.focused()
                        onMilesEntered: {
                            card.edited("devPortRole", distance / 2);
                            card.edited("devStarRole", distance / 2);
                        }
                    }
                    Caption { text: qsTr("GC/RL") }
                    ToggleLabel {
                        objectName: "waypointGeometry"
                        Layout.fillWidth: true
                        text: legGeometryRole === 0 ? qsTr("RL") : qsTr("GC")
                        onClicked: {
                            card.focused();
                            card.edited("legGeometryRole", legGeometryRole === 0 ? 1 : 0);
                        }
                    }
                }
            }
        }
    }

    TableButtonVimera {
        id: locate
        objectName: "waypointLocate"
        anchors { right: parent.right; rightMargin: 14 * sf; verticalCenter: parent.verticalCenter }
        size: 32 * sf
        source: "qrc:/common/icons/Common/Location.svg"
        onClicked: {
            sdkView.hideBasementWidget();
            RoutesEditModel.wpCenterMap(card.row);
        }
    }
}
