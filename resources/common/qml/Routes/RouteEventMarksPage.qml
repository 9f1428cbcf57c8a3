import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Routes/Internal"

// The event marks of one waypoint of the edited route.
RoutePage {
    readonly property int waypoint: RoutesEventModel.waypointIndex

    title: [qsTr("Events by route:"), RoutesEditModel.editRouteName(), qsTr("for"),
            waypoint < 0 ? "" : RoutesEditModel.getWpName(waypoint)].join(" ")

    content: RouteTable {
        id: table
        objectName: "RouteEventsTable"
        model: RoutesEventModel
        selectionMode: SelectionMode.ExtendedSelection

        CoordinateColumn { role: "latRole"; onFocused: table.include(row); onEntered: RoutesEventModel.setRouteEventData(row, role, entry) }
        CoordinateColumn { role: "lonRole"; onFocused: table.include(row); onEntered: RoutesEventModel.setRouteEventData(row, role, entry) }
        TableViewColumn {
            role: "descriptionRole"
            title: qsTr("DESCRIPTION")
            width: 280 * sf
            delegate: Cell {
                ValueField {
                    objectName: "eventDescription" + styleData.row
                    shown: styleData.value || ""
                    onFocused: table.include(styleData.row)
                    onEntered: RoutesEventModel.setRouteEventData(styleData.row, styleData.role, entry)
                }
            }
        }
        TableViewColumn {
            role: "distAlarmRole"
            title: qsTr("NOTIFICATION FOR") + "\n(" + helpMethods.unitDistanceLabel() + ")"
            width: 136 * sf
            delegate: Cell {
                NumberField {
                    objectName: "eventDistance" + styleData.row
                    value: helpMethods.checkDistanceRead(Number(styleData.value) || 0)
                    onFocused: table.include(styleData.row)
                    onCommitted: RoutesEventModel.setRouteEventData(styleData.row, styleData.role, helpMethods.checkDistanceWrite(number))
                }
            }
        }
        TableViewColumn {
            role: "timeAlarmRole"
            title: qsTr("NOTIFICATION FOR") + "\n(" + qsTr("min") + ")"
            width: 136 * sf
            delegate: Cell {
                NumberField {
                    objectName: "eventTime" + styleData.row
                    decimals: 0
                    maximum: 99999
                    value: Number(styleData.value) || 0
                    onFocused: table.include(styleData.row)
                    onCommitted: RoutesEventModel.setRouteEventData(styleData.row, styleData.role, number)
                }
            }
        }
        LocationColumn { onLocated: RoutesEventModel.centerOnRouteEvent(row) }
    }

    actions: [
        BarButtonVimera { objectName: "createEvent"; text: qsTr("Create event"); onClicked: RoutesEventModel.btnCreatePointClicked() },
        BarButtonVimera {
            objectName: "deleteEvent"
            text: qsTr("Delete event")
            enabled: table.selection.count > 0
            onClicked: {
                const rows = table.selectedRows();
                table.selectOnly(-1);
                RoutesEventModel.btnDeletePointsClicked(rows);
            }
        }
    ]
    exits: BackButton { onLeaving: RoutesEditModel.stopEventMarkEdit() }

    Connections {
        target: RoutesEventModel

        function onSelectPoint(index) { table.selectOnly(index); }
    }
}
