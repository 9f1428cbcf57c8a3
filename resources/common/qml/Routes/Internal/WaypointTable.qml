import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"

// Every field of the edited route's waypoints. An entry goes to all selected rows, a position to its own only.
RouteTable {
    id: table

    readonly property string _smallUnit: "\n(" + helpMethods.unitSmallDistanceLabel() + ")"
    readonly property color _attention: "#FFA100"
    readonly property var _limitColors: [styles.controls.colorText, _attention, "#C11C1C"]

    signal findingsRequested(int row)

    // The last waypoint starts no leg.
    function _hasLeg(row) {
        return row < rowCount - 1;
    }

    function _apply(row, role, value) {
        include(row);
        RoutesEditModel.wpDataNewValue(selectedRows(), role, value);
    }

    objectName: "RoutePlaningTable"
    model: RoutesEditModel

    StatusColumn { role: "dangerRole"; clickable: true; onFindingsRequested: table.findingsRequested(row) }
    LocationColumn { onLocated: RoutesEditModel.wpCenterMap(row) }
    TableViewColumn { role: "indexRole"; title: qsTr("№"); width: 36 * sf }
    CoordinateColumn { role: "latRole"; onFocused: table.include(row); onEntered: RoutesEditModel.wpDataNewValue([row], role, entry) }
    CoordinateColumn { role: "lonRole"; onFocused: table.include(row); onEntered: RoutesEditModel.wpDataNewValue([row], role, entry) }
    TableViewColumn {
        role: "turnRadiusRole"
        title: qsTr("TURNING") + table._smallUnit
        width: 76 * sf
        delegate: Cell {
            SmallDistanceField {
                readonly property var radius: styleData.value || [0, true]

                miles: radius[0]
                color: radius[1] ? styles.controls.colorText : table._attention
                onFocused: table.include(styleData.row)
                onMilesEntered: table._apply(styleData.row, "turnRadiusRole", distance)
            }
        }
    }
    TableViewColumn { role: "devPortRole"; title: qsTr("XTD PORT") + table._smallUnit; width: 80 * sf; delegate: limitCell }
    TableViewColumn { role: "devStarRole"; title: qsTr("XTD STB") + table._smallUnit; width: 80 * sf; delegate: limitCell }
    TableViewColumn {
        role: "plannedSpeedRole"
        title: qsTr("SPEED") + "\n(" + helpMethods.unitVesselSpeedLabel() + ")"
        width: 70 * sf
        delegate: Cell {
            SpeedField {
                knots: Number(styleData.value) || 0
                onFocused: table.include(styleData.row)
                onKnotsEntered: table._apply(styleData.row, "plannedSpeedRole", speed)
            }
        }
    }
    TableViewColumn {
        role: "legGeometryRole"
        title: qsTr("LEG GEOMETRY").replace(" ", "\n")
        width: 86 * sf
        delegate: Cell {
            ToggleLabel {
                text: styleData.value === 0 ? qsTr("RL") : qsTr("GC")
                onClicked: table._apply(styleData.row, "legGeometryRole", styleData.value === 0 ? 1 : 0)
            }
        }
    }
    TableViewColumn {
        role: "legDistRole"
        title: qsTr("LEG DIST") + "\n(" + helpMethods.unitDistanceLabel() + ")"
        width: 76 * sf
        delegate: TableColumnDelegateVimera { text: table._hasLeg(styleData.row) ? helpMethods.checkDistanceRead(Number(styleData.value)).toFixed(2) : "" }
    }
    TableViewColumn {
        role: "legBearRole"
        title: qsTr("LEG BEARING") + "\n(°)"
        width: 100 * sf
        delegate: TableColumnDelegateVimera { text: table._hasLeg(styleData.row) ? Number(styleData.value).toFixed(1) : "" }
    }
    TableViewColumn {
        role: "isStreamUpRole"
        title: qsTr("CURRENT")
        width: 76 * sf
        delegate: TableButtonVimera {
            source: "qrc:/icons/arrow-down.svg"
            rotation: styleData.value ? 180 : 0
            onClicked: table._apply(styleData.row, "isStreamUpRole", !styleData.value)
        }
    }
    TableViewColumn {
        role: "nameRole"
        title: qsTr("WP NAME")
        width: 160 * sf
        delegate: Cell {
            ValueField {
                shown: styleData.value || ""
                onFocused: table.include(styleData.row)
                onEntered: table._apply(styleData.row, "nameRole", entry)
            }
        }
    }

    Component {
        id: limitCell

        Cell {
            SmallDistanceField {
                readonly property bool isPort: styleData.role === "devPortRole"

                objectName: styleData.role + styleData.row
                maximum: 5000
                miles: Number(styleData.value) || 0
                color: table._limitColors[miles > 0 ? RoutesEditModel.getXtdStatus(isPort, styleData.row) : 0]
                onFocused: table.include(styleData.row)
                onMilesEntered: table._apply(styleData.row, styleData.role, distance)
            }
        }
    }
}
