import QtQuick 2.15
import QtQuick.Controls 1.4
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// The routes received from other stations, or those sent to them.
RoutePage {
    id: page

    readonly property var exchange: typeof RoutesTransferModel === "undefined" ? null : RoutesTransferModel
    readonly property bool isReceived: !exchange || exchange.isReceivedPage
    readonly property var _statusTexts: [qsTr("Waiting"), qsTr("Received"), qsTr("Reject"), qsTr("Not compatible"),
                                         qsTr("Error"), qsTr("No responce")]
    readonly property int _statusRole: 262
    property bool _canDecide: false
    // Where the selected entry has moved to, until the selection has followed it.
    property int _shiftedRow: -1

    function _reselect() {
        table.selectOnly(_shiftedRow);
        _shiftedRow = -1;
        _refresh();
    }

    function _refresh() {
        _canDecide = table.currentRow >= 0 && exchange.data(exchange.index(table.currentRow, 0), _statusRole) === 0;
    }

    function _receive() {
        conflict.uid = exchange.isRouteExistInSystem(table.currentRow);
        if (conflict.uid === "")
            exchange.acceptRoute(table.currentRow);
        else
            conflict.open();
    }

    title: qsTr("Routes exchange")
    locked: conflict.visible || !exchange
    busy: !!exchange && exchange.isImporting

    tools: ComboBoxVimera {
        objectName: "exchangeList"
        implicitWidth: 130 * sf
        autoWidth: false
        model: [qsTr("RECEIVED"), qsTr("SENT")]
        currentIndex: page.isReceived ? 0 : 1
        onActivated: {
            table.selectOnly(-1);
            page.exchange.setIsReceivedPage(index === 0);
        }
    }

    content: RouteTable {
        id: table
        objectName: "RoutesTransferTable"
        model: page.exchange
        rowDelegate: TableRowDelegate { height: Math.round(38 * sf) }
        itemDelegate: RoutesListColumnDelegate {}
        onCurrentRowChanged: page._refresh()

        TableViewColumn {
            role: "RouteNameRole"
            title: qsTr("NAME")
            width: 180 * sf
            delegate: RoutesListColumnDelegate {
                text: (page.isReceived && model && model.IsMonitoredRole ? "(M) " : "") + (styleData.value || "")
            }
        }
        TableViewColumn { role: "RouteVersionRole"; title: qsTr("VERSION"); width: 100 * sf }
        TableViewColumn { role: "RouteTimeChangedRole"; title: qsTr("DATE CHANGE"); width: 160 * sf }
        TableViewColumn {
            role: page.isReceived ? "SenderNameRole" : "ReceiverNameRole"
            title: page.isReceived ? qsTr("SENDER") : qsTr("RECEIVER")
            width: 100 * sf
        }
        TableViewColumn {
            role: "StatusRole"
            title: qsTr("STATUS")
            width: 120 * sf
            delegate: RoutesListColumnDelegate { text: page._statusTexts[styleData.value] || qsTr("N/D") }
        }
        TableViewColumn {
            role: page.isReceived ? "TimeReceivedRole" : "TimeSentRole"
            title: page.isReceived ? qsTr("RECEIVED") : qsTr("SENT")
            width: 160 * sf
        }
        TableViewColumn {
            width: 40 * sf
            resizable: false
            delegate: TableButtonVimera {
                objectName: "removeTransfer" + styleData.row
                source: "qrc:/common/icons/Trash.svg"
                onClicked: {
                    table.selectOnly(-1);
                    page.exchange.removeRoute(styleData.row);
                }
            }
        }
    }

    actions: [
        BarButtonVimera {
            objectName: "receiveRoute"
            text: qsTr("Receive route")
            visible: page.isReceived
            enabled: page._canDecide && !page.busy
            onClicked: page._receive()
        },
        BarButtonVimera {
            objectName: "rejectRoute"
            text: qsTr("Reject route")
            visible: page.isReceived
            enabled: page._canDecide && !page.busy
            onClicked: page.exchange.rejectRoute(table.currentRow)
        },
        BarButtonVimera {
            objectName: "clearTransfers"
            text: qsTr("Clear table")
            enabled: table.rowCount > 0
            onClicked: {
                table.selectOnly(-1);
                page.exchange.removeAllRoutes();
            }
        }
    ]
    exits: BackButton { mode: Mode.table }

    Connections {
        target: page.exchange

        function onDataChanged() { page._refresh(); }
        // New entries come first. The table may learn of them after this page, and cannot select a row before then.
        function onRowsAboutToBeInserted(parent, first, last) {
            const row = page._shiftedRow >= 0 ? page._shiftedRow : table.currentRow;
            page._shiftedRow = row >= 0 ? row + last - first + 1 : -1;
            Qt.callLater(page._reselect);
        }
    }

    DialogBlank {
        id: conflict

        property string uid: ""

        function save(mode) {
            close();
            page.exchange.acceptRoute(table.currentRow, uid, mode);
        }

        objectName: "conflictDialog"
        width: choices.width + 20
        height: 110 * sf

        DialogTitle {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: choices.top; margins: 10 }
            text: qsTr("The route already exist.\nSave?")
        }

        Row {
            id: choices
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 10 }
            spacing: 5

            ButtonDialogVimera { width: 100 * sf; height: 32 * sf; text: qsTr("Cancel"); onClicked: conflict.close() }
            ButtonDialogVimera { width: 110 * sf; height: 32 * sf; text: qsTr("Overwrite"); onClicked: conflict.save(1) }
            ButtonDialogVimera { width: 190 * sf; height: 32 * sf; text: qsTr("Save with a new name"); onClicked: conflict.save(2) }
        }
    }
}
