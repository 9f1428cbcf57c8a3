import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// The edited route as a table, with the ways to its check, schedule and event marks.
RoutePage {
    id: page

    property bool isMultiSelection: false
    readonly property bool hasLeg: table.rowCount >= 2

    busy: RoutesEditModel.isBusy
    locked: exclusions.visible || xtdDialog.visible

    tools: [
        BarButtonVimera { objectName: "createWaypoint"; text: qsTr("Create WP"); onClicked: RoutesEditModel.btnCreateWpClicked() },
        BarButtonVimera {
            objectName: "deleteWaypoint"
            text: qsTr("Delete WP")
            enabled: table.selection.count > 0
            onClicked: {
                const rows = table.selectedRows();
                table.selectOnly(-1);
                RoutesEditModel.btnDeleteWpClicked(rows);
            }
        },
        BarLabelVimera { leftPadding: 20 * sf; text: qsTr("Route planning:"); color: styles.bottomWidget.colorTitleText },
        NameField {
            id: routeName
            objectName: "routeName"
            implicitWidth: 220 * sf
            implicitHeight: 22 * sf
            allowed: /[\-0-9A-Za-zА-Яа-яёЁ ]{0,40}/
            shown: RoutesEditModel.editRouteName()
            onEntered: {
                RoutesEditModel.setEditRouteName(entry);
                shown = entry;
            }
        }
    ]

    content: WaypointTable {
        id: table
        selectionMode: page.isMultiSelection ? SelectionMode.MultiSelection : SelectionMode.ExtendedSelection
        onFindingsRequested: {
            RoutesEditModel.btnShowDangersClicked(row);
            RoutesListModel.setWidgetMode(Mode.dangers);
        }
    }

    actions: [
        BarButtonVimera {
            objectName: "selectWaypoints"
            text: qsTr("Select") + (page.isMultiSelection ? " (" + table.selection.count + ")" : "")
            enabled: table.rowCount > 0
            press: page.isMultiSelection
            onClicked: {
                table.selectOnly(-1);
                page.isMultiSelection = !page.isMultiSelection;
            }
        },
        BarButtonVimera {
            objectName: "checkRoute"
            text: qsTr("Check route")
            enabled: page.hasLeg
            onClicked: exclusions.ask(RoutesEditModel.getOffCheckSettings())
        },
        BarButtonVimera { objectName: "calculateXtd"; text: qsTr("Calculate XTD"); enabled: page.hasLeg; onClicked: xtdDialog.open() },
        BarIcon {
            objectName: "openSchedule"
            text: qsTr("Schedule planning")
            source: "qrc:/icons/calendar-week.svg"
            onClicked: RoutesListModel.setWidgetMode(Mode.schedule)
        },
        PrintButton { onPrepare: printer.prepareRouteToPrint() },
        BarIcon {
            objectName: "openEventMarks"
            text: qsTr("Event marks")
            source: "qrc:/icons/flag.svg"
            enabled: table.currentRow >= 0
            onClicked: {
                RoutesEditModel.startEventMarkEdit(table.currentRow);
                RoutesListModel.setWidgetMode(Mode.eventMarks);
            }
        },
        BarIcon {
            objectName: "openCheckSettings"
            text: qsTr("Route Check Criteria")
            source: "qrc:/icons/gear.svg"
            onClicked: {
                RoutesListModel.setPrevWidgetMode(Mode.planning);
                RoutesListModel.setWidgetMode(Mode.checkSettings);
            }
        }
    ]

    // The route list goes back to its table when the edit has ended.
    exits: [
        BarButtonVimera {
            objectName: "saveRoute"
            text: qsTr("Save")
            enabled: routeName.text !== "" && page.hasLeg
            onClicked: RoutesEditModel.btnSaveEditRouteClicked()
        },
        BarButtonVimera { objectName: "cancelRoute"; text: qsTr("Cancel"); onClicked: RoutesEditModel.btnCancelEditRouteClicked() }
    ]

    Connections {
        target: RoutesEditModel

        function onSelectWp(index) { table.selectOnly(index); }
        function onRouteLoaded() { routeName.shown = RoutesEditModel.editRouteName(); }
    }

    ExclusionDialog { id: exclusions; onConfirmed: RoutesEditModel.btnCheckRouteClicked() }

    SimpleDialog {
        id: xtdDialog
        objectName: "xtdDialog"
        title: qsTr("Calculate route XTD?")
        applyText: qsTr("Calculate")
        onCancel: close()
        onApply: {
            close();
            RoutesEditModel.calculateXTD();
        }
    }
}
