import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// The charts that a route crosses.
RoutePage {
    id: page

    readonly property bool _allSelected: table.rowCount > 0 && table.selection.count === table.rowCount

    function _outline(row, isShown) {
        table.include(row);
        table.selectedRows().forEach(selected => RoutesEncsModel.showCellBorder(selected, isShown));
    }

    title: qsTr("Charts by route:") + " " + RoutesEncsModel.routeName()
    busy: RoutesEncsModel.isBusy

    tools: ShareControl {
        implicitWidth: 70 * sf
        implicitHeight: 24 * sf
        chatVisible: false
        onUsbExportClicked: deviceDialog.open()
    }

    content: RouteTable {
        id: table
        objectName: "RouteChartTable"
        model: RoutesEncsModel
        selectionMode: SelectionMode.ExtendedSelection

        LocationColumn { onLocated: RoutesEncsModel.centerCell(row) }
        TableViewColumn {
            role: "coverRole"
            width: 30 * sf
            delegate: TableButtonVimera {
                objectName: "outline" + styleData.row
                source: styleData.value ? "qrc:/common/icons/Common/Frame_full.svg" : "qrc:/common/icons/Common/Frame_off.svg"
                onClicked: page._outline(styleData.row, !styleData.value)
            }
        }
        TableViewColumn { role: "dsNameRole"; title: qsTr("SET"); width: 120 * sf }
        TableViewColumn { role: "nameRole"; title: qsTr("NAME"); width: 110 * sf }
        TableViewColumn { role: "editionRole"; title: qsTr("EDITION"); width: 70 * sf; delegate: numberCell }
        TableViewColumn { role: "updateRole"; title: qsTr("UPDATE NUMBER"); width: 124 * sf; delegate: numberCell }
        TableViewColumn { role: "lastUpdateRole"; title: qsTr("UPDATE APP DATE"); width: 132 * sf }
        TableViewColumn {
            role: "officialRole"
            title: qsTr("OFFICIAL")
            width: 90 * sf
            delegate: TableColumnDelegateVimera {
                text: styleData.value === true ? qsTr("official") : styleData.value === false ? qsTr("unofficial") : ""
            }
        }
        TableViewColumn { role: "infoRole"; title: qsTr("INFORMATION"); width: 180 * sf }
        TableViewColumn { role: "certRole"; title: qsTr("PERMIT"); width: 110 * sf }
        TableViewColumn { role: "actualRole"; title: qsTr("Up to date"); width: 100 * sf }
    }

    actions: [
        BarButtonVimera { objectName: "findCharts"; text: qsTr("Find charts"); onClicked: dateDialog.open() },
        BarButtonVimera {
            objectName: "selectCharts"
            text: page._allSelected ? qsTr("Deselect All") : qsTr("Select All")
            enabled: table.rowCount > 0
            onClicked: page._allSelected ? table.selection.clear() : table.selection.selectAll()
        }
    ]
    exits: BackButton { mode: Mode.table; onLeaving: RoutesEncsModel.clear() }

    Component {
        id: numberCell

        TableColumnDelegateVimera { visible: styleData.value !== -1 }
    }

    InfoBar { target: RoutesEncsModel }

    RangePickerDialog {
        id: dateDialog
        objectName: "routeDateDialog"
        title: qsTr("Select route date")
        applyText: qsTr("Find")
        onCancel: close()
        onApply: {
            close();
            RoutesEncsModel.findCharts(secondsSinceEpoche);
        }
    }

    MediaDialog {
        id: deviceDialog
        objectName: "chartsDeviceDialog"
        onVisibleChanged: if (visible) media = RoutesEncsModel.getExportMedia()
        onCancel: close()
        onApply: {
            RoutesEncsModel.exportEncs(chosenPath);
            close();
        }
    }
}
