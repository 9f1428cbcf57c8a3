import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Routes/Internal"

// The edited route, as a card for each waypoint.
RoutePage {
    id: page

    property var selectedRows: []
    property bool isMultiSelection: false
    property var groupWidths: [140, 130, 140, 120]
    readonly property real _narrowestGroup: 100

    function _click(row, modifiers) {
        if ((modifiers & (Qt.ShiftModifier | Qt.ControlModifier)) && selectedRows.length > 0) {
            const first = selectedRows[0];
            const step = row < first ? -1 : 1;
            selectedRows = Array.from({ length: Math.abs(row - first) + 1 }, (_, i) => first + i * step);
        } else if (!isMultiSelection && modifiers === Qt.NoModifier) {
            selectedRows = [row];
        } else {
            selectedRows = selectedRows.includes(row) ? selectedRows.filter(other => other !== row)
                                                      : selectedRows.concat(row);
        }
    }

    function _include(row) {
        if (!isMultiSelection)
            selectedRows = [row];
        else if (!selectedRows.includes(row))
            selectedRows = selectedRows.concat(row);
        cards.positionViewAtIndex(row, ListView.Contain);
    }

    // The end of the edit destroys this page, and with it the names that it can look up.
    function _endEdit(end) {
        const window = sdkView;
        const editor = RoutesEditModel;
        selectedRows = [];
        isMultiSelection = false;
        end();
        if (editor.isEditing())
            return;
        window.basement.close();
        window.openRightWidget("Routes", true);
    }

    tools: [
        BarLabelVimera { text: qsTr("Route:"); color: styles.bottomWidget.colorTitleText },
        NameField {
            id: routeName
            objectName: "routeName"
            implicitWidth: 220 * sf
            implicitHeight: 22 * sf
            shown: RoutesEditModel.editRouteName()
            onEntered: {
                RoutesEditModel.setEditRouteName(entry);
                shown = entry;
            }
        },
        BarButtonVimera { objectName: "createWaypoint"; text: qsTr("Create WP"); onClicked: sdkView.hideBasementWidget() },
        BarButtonVimera {
            objectName: "deleteWaypoint"
            text: qsTr("Delete WP")
            enabled: page.selectedRows.length > 0
            onClicked: RoutesEditModel.btnDeleteWpClicked(page.selectedRows)
        }
    ]

    content: [
        ListView {
            id: cards
            objectName: "waypointCards"
            anchors { fill: parent; margins: 8 * sf; bottomMargin: distance.height }
            spacing: 6 * sf
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: RoutesEditModel
            ScrollBar.vertical: ThemedScrollBar {}
            // The rows behind the selected numbers have changed.
            onCountChanged: page.selectedRows = []

            delegate: WaypointCard {
                objectName: "waypoint" + index
                width: cards.width
                selected: page.selectedRows.includes(index)
                groupWidths: page.groupWidths
                hasLeg: index < cards.count - 1
                onClicked: page._click(index, modifiers)
                onFocused: page._include(index)
                onEdited: RoutesEditModel.wpDataNewValue(page.selectedRows, role, value)
                onGroupResized: {
                    const wanted = Math.max(page._narrowestGroup, newWidth);
                    page.groupWidths = page.groupWidths.map((old, i) => i === group ? wanted : old);
                }
            }
        },
        EmptyNote { visible: cards.count === 0; text: qsTr("Press \"Create WP\" and place the waypoints on the chart") },
        LabelVimera {
            id: distance
            objectName: "routeDistance"
            anchors { left: parent.left; leftMargin: 12 * sf; bottom: parent.bottom }
            height: 28 * sf
            font.pixelSize: 14 * sf
            text: qsTr("DISTANCE: ") + helpMethods.checkDistanceRead(RoutesEditModel.fullDistance).toFixed(2) + " "
                  + helpMethods.unitDistanceLabel()
        }
    ]

    actions: BarButtonVimera {
        objectName: "selectWaypoints"
        text: qsTr("Select") + (page.isMultiSelection ? " (" + page.selectedRows.length + ")" : "")
        enabled: cards.count > 0
        press: page.isMultiSelection
        onClicked: {
            page.selectedRows = [];
            page.isMultiSelection = !page.isMultiSelection;
        }
    }

    exits: [
        BarButtonVimera {
            objectName: "saveRoute"
            text: qsTr("Save")
            enabled: routeName.text !== "" && cards.count >= 2
            onClicked: page._endEdit(() => RoutesEditModel.btnSaveEditRouteClicked())
        },
        BarButtonVimera {
            objectName: "cancelRoute"
            text: qsTr("Cancel")
            onClicked: page._endEdit(() => RoutesEditModel.btnCancelEditRouteClicked())
        }
    ]
}
