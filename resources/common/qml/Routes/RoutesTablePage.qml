import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// The table of stored routes.
RoutePage {
    id: page

    readonly property int row: table.currentRow
    readonly property bool hasSelection: row >= 0
    readonly property var exchange: RoutesListModel.isRoute450TransferLogicEnabled ? RoutesTransferModel : null

    signal exportRequested(int row)

    function _quotedName() {
        return " \"" + RoutesListModel.getRouteNameByIndex(row) + "\" ";
    }

    function _activate() {
        if (!RoutesListModel.btnActivateRouteClicked(row))
            RoutesListModel.showInfo(qsTr("An internal error occured during route activating"));
    }

    function _askToActivate() {
        const status = RoutesListModel.getRouteCheckStatus(row);
        if (status === 0) {
            _activate();
        } else if (status > 0) {
            const verdict = status === 1 ? qsTr("not checked.") : qsTr("dangerous.");
            activateDialog.title = qsTr("Route") + _quotedName() + verdict + " " + qsTr("Continue?");
            activateDialog.open();
        }
    }

    function _askForReceivers() {
        if (!RoutesListModel.isValidRouteNameByIndex(row)) {
            sdkView.showInfoDialog(qsTr("The name of route may contain only Latin letters, numbers and underscores.\nPlease rename the route prior to sending."));
            return;
        }
        receivers.listModel = typeof DeviceNodeSettingsModel === "undefined" ? exchange.receiversNames
                                                                             : DeviceNodeSettingsModel.getNodeNamesAndSfies();
        receivers.open();
    }

    function _send(entries) {
        exchange.sendRouteToReceivers(row, entries.map(entry => entry.split(";").pop()), !receivers.isRtz);
        receivers.close();
    }

    title: qsTr("Routes")
    locked: exclusions.visible || deleteDialog.visible || activateDialog.visible || receivers.visible

    tools: [
        PrintButton { onPrepare: printer.prepareRouteListToPrint() },
        BarIcon {
            objectName: "routesImport"
            text: qsTr("Import")
            source: "qrc:/icons/box-arrow-in-down.svg"
            onClicked: RoutesListModel.setWidgetMode(Mode.importing)
        },
        ShareControl {
            implicitWidth: 100 * sf
            implicitHeight: 24 * sf
            visible: page.hasSelection
            chatVisible: false
            commonExportVisible: page.exchange !== null && page.exchange.isActiveRouteSensor()
            onUsbExportClicked: page.exportRequested(page.row)
            onCommonExportClicked: page._askForReceivers()
        }
    ]

    content: RouteTable {
        id: table
        objectName: "RoutesTable"
        model: RoutesListModel
        itemDelegate: RoutesListColumnDelegate {}

        StatusColumn { role: "DangerRole" }
        TableViewColumn { role: "UidRole"; visible: false; width: 0 }
        TableViewColumn { role: "NameRole"; title: qsTr("NAME"); width: 180 * sf }
        TableViewColumn { role: "VersionRole"; title: qsTr("Ver."); width: 60 * sf }
        TableViewColumn { role: "FromRole"; title: qsTr("FROM"); width: 150 * sf }
        TableViewColumn { role: "ToRole"; title: qsTr("TO"); width: 150 * sf }
        TableViewColumn {
            role: "DistanceRole"
            title: qsTr("DISTANCE")
            width: 140 * sf
            delegate: RoutesListColumnDelegate {
                text: helpMethods.checkDistanceRead(Number(styleData.value)).toFixed(2) + " " + helpMethods.unitDistanceLabel()
            }
        }
        TableViewColumn {
            role: "EtdRole"
            title: qsTr("ETD")
            width: 140 * sf
            delegate: Cell {
                ToggleLabel {
                    objectName: "routeEtd" + styleData.row
                    text: styleData.value || ""
                    onClicked: {
                        const row = styleData.row;
                        picker.ask(text, CommonModel.getDateFormat(), 0, time => RoutesListModel.setRouteEtd(row, time));
                    }
                }
            }
        }
        TableViewColumn { role: "EtaRole"; title: qsTr("ETA"); width: 140 * sf }
        TableViewColumn {
            role: "ShowRole"
            width: 30 * sf
            delegate: ShowRouteButton { row: styleData.row; isShown: styleData.value === true; selected: styleData.selected }
        }
    }

    actions: [
        BarButtonVimera { objectName: "routeAdd"; text: qsTr("Create"); onClicked: RoutesListModel.btnCreateRouteClicked() },
        BarButtonVimera {
            objectName: "routeEdit"
            text: qsTr("Edit")
            enabled: page.hasSelection
            onClicked: RoutesListModel.btnEditRouteClicked(page.row)
        },
        BarButtonVimera {
            objectName: "routeDelete"
            text: qsTr("Delete")
            enabled: page.hasSelection
            onClicked: {
                deleteDialog.title = qsTr("Delete route") + page._quotedName() + "?";
                deleteDialog.open();
            }
        },
        BarIcon {
            objectName: "routesTransfer"
            text: qsTr("Routes exchange")
            source: "qrc:/icons/arrow-left-right.svg"
            visible: page.exchange !== null
            blinking: page.exchange !== null && page.exchange.isWaitingReceivedRoute
            onClicked: RoutesListModel.setWidgetMode(Mode.transfer)
        }
    ]

    exits: [
        BarButtonVimera {
            objectName: "routeCharts"
            text: qsTr("Charts by route")
            enabled: page.hasSelection
            onClicked: RoutesListModel.btnChartsByRouteClicked(page.row)
        },
        BarButtonVimera {
            objectName: "routeCheck"
            text: qsTr("Check route")
            enabled: page.hasSelection
            onClicked: exclusions.ask(RoutesListModel.getOffCheckSettings(page.row))
        },
        BarButtonVimera {
            objectName: "routeActivate"
            text: VoyageProcessor.isVoyageStatusProcessing ? qsTr("Processing...")
                : VoyageProcessor.isVoyageActivated ? qsTr("Deactivate") : qsTr("Activate")
            enabled: !VoyageProcessor.isVoyageStatusProcessing && (VoyageProcessor.isVoyageActivated || page.hasSelection)
            onClicked: VoyageProcessor.isVoyageActivated ? RoutesListModel.btnDeactivateRouteClicked() : page._askToActivate()
        }
    ]

    Connections {
        target: RoutesListModel

        function onStartCheckRoute() { page.busy = true; }
        function onStopCheckRoute() { page.busy = false; }
    }

    TimePicker { id: picker }
    ExclusionDialog { id: exclusions; onConfirmed: RoutesListModel.btnCheckRouteClicked(page.row) }

    SimpleDialog {
        id: deleteDialog
        objectName: "deleteRouteDialog"
        applyText: qsTr("Delete")
        onCancel: close()
        onApply: {
            const row = page.row;
            close();
            table.selectOnly(-1);
            RoutesListModel.btnDeleteRouteClicked(row);
        }
    }

    SimpleDialog {
        id: activateDialog
        objectName: "activateRouteDialog"
        applyText: qsTr("Activate")
        onCancel: close()
        onApply: {
            close();
            page._activate();
        }
    }

    ReceiversListDialog {
        id: receivers
        title: qsTr("Select recipients:")
        applyText: qsTr("Send")
        multyselect: true
        isApplyEnabledOnEmptyList: false
        onApply: page._send(Array.from(selectedItems).map(index => listModel[index]))
        onSendAll: page._send(Array.from(listModel))
        onCancel: close()
    }
}
