import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// The stored routes, in the panel beside the chart.
Rectangle {
    id: page

    property int currentRow: -1
    // Beside the chart no other page shows what the list has to say.
    readonly property bool showsMessages: true
    readonly property bool hasSelection: currentRow >= 0
    readonly property bool _isUnderWay: VoyageProcessor.isVoyageActivated

    component RoundAction: AbstractButton {
        id: button

        width: 30 * sf
        height: width
        hoverEnabled: true
        opacity: enabled ? 1 : 0.35
        ToolTip.visible: hovered
        ToolTip.text: text
        background: Rectangle {
            radius: width / 2
            color: button.hovered ? styles.controls.colorButtonBackgroundPressed : styles.controls.colorButtonBackground
        }
        contentItem: ImageColored {
            opacity: 1
            imageMargins: 7 * sf
            source: button.icon.source
            color: button.hovered ? styles.controls.colorButtonTextPressed : styles.controls.colorButtonText
        }
    }

    // In the bottom panel the change of mode destroys this page, and with it the name `sdkView`.
    function _openPage(mode) {
        const window = sdkView;
        RoutesListModel.setWidgetMode(mode);
        window.showBasementWidget("Routes");
    }

    color: styles.bottomWidget.colorBackground

    Connections {
        target: RoutesListModel

        function onRowsInserted(parent, first) { if (first <= page.currentRow) ++page.currentRow; }
        function onRowsRemoved() { page.currentRow = -1; }
    }

    Rectangle {
        id: topBar
        width: parent.width
        height: Math.round(28 * sf)
        color: styles.bottomWidget.colorBarBackground

        BarIcon {
            id: importButton
            objectName: "routesImport"
            anchors.verticalCenter: parent.verticalCenter
            x: 6 * sf
            height: 22 * sf
            text: qsTr("Import")
            source: "qrc:/icons/box-arrow-in-down.svg"
            onClicked: page._openPage(Mode.importing)
        }

        ShareControl {
            id: share
            anchors { left: importButton.right; leftMargin: 4 * sf; verticalCenter: parent.verticalCenter }
            height: 22 * sf
            visible: page.hasSelection
            chatVisible: false
            onUsbExportClicked: {
                RoutesListModel.setExportRouteId(page.currentRow);
                page._openPage(Mode.exporting);
            }
        }

        // A narrow panel has no room for both the title and the export destinations.
        BarLabelVimera {
            anchors.verticalCenter: parent.verticalCenter
            x: Math.max((parent.width - width) / 2, share.x + share.height + 6 * sf)
            visible: !share.opened
            text: qsTr("Routes")
            color: styles.bottomWidget.colorTitleText
        }

        WidgetSpecButtons {
            anchors { right: parent.right; rightMargin: 6 * sf; verticalCenter: parent.verticalCenter }
            height: 24 * sf
            minBtnVisible: false
            maxBtnVisible: false
        }
    }

    ListView {
        id: list
        objectName: "routesList"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: bottomBar.top; margins: 8 * sf }
        spacing: 8 * sf
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: RoutesListModel
        ScrollBar.vertical: ThemedScrollBar {}
        delegate: RouteListRow {
            objectName: "routeRow" + index
            width: list.width
            selected: index === page.currentRow
            onClicked: page.currentRow = index
        }
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(40 * sf)
        color: styles.bottomWidget.colorBarBackground

        Row {
            anchors.centerIn: parent
            spacing: Math.min(24 * sf, (parent.width - 120 * sf) / 5)

            // The main window opens the editor's page when an edit begins.
            RoundAction {
                objectName: "routeAdd"
                text: qsTr("Create")
                icon.source: "qrc:/icons/plus-lg.svg"
                onClicked: {
                    page.currentRow = -1;
                    RoutesListModel.btnCreateRouteClicked();
                }
            }
            RoundAction {
                objectName: "routeEdit"
                text: qsTr("Edit")
                icon.source: "qrc:/icons/pencil.svg"
                enabled: page.hasSelection
                onClicked: RoutesListModel.btnEditRouteClicked(page.currentRow)
            }
            RoundAction {
                objectName: "routeDelete"
                text: qsTr("Delete")
                icon.source: "qrc:/icons/trash3.svg"
                enabled: page.hasSelection
                onClicked: {
                    deleteDialog.title = qsTr("Delete route ") + RoutesListModel.getRouteNameByIndex(page.currentRow) + " ?";
                    deleteDialog.open();
                }
            }
            RoundAction {
                objectName: "routeActivate"
                text: page._isUnderWay ? qsTr("Deactivate") : qsTr("Activate")
                icon.source: page._isUnderWay ? "qrc:/icons/stop-fill.svg" : "qrc:/icons/play-fill.svg"
                enabled: !VoyageProcessor.isVoyageStatusProcessing && (page._isUnderWay || page.hasSelection)
                onClicked: page._isUnderWay ? RoutesListModel.btnDeactivateRouteClicked()
                                            : RoutesListModel.btnActivateRouteClicked(page.currentRow)
            }
        }
    }

    // Under the title, clear of the buttons and their tips. It would hide the top of the list: what stands is said
    // over the chart.
    InfoBar {
        objectName: "routesInfo"
        anchors { bottom: undefined; top: topBar.bottom }
        target: RoutesListModel
        showsStanding: false
    }

    // The question names one route, and must not delete another.
    onCurrentRowChanged: if (deleteDialog.visible) deleteDialog.close()

    SimpleDialog {
        id: deleteDialog
        objectName: "deleteRouteDialog"
        x: Math.min((parent.width - width) / 2, parent.width - width)
        isVertical: true
        applyText: qsTr("Delete")
        onCancel: close()
        onApply: {
            const row = page.currentRow;
            page.currentRow = -1;
            RoutesListModel.btnDeleteRouteClicked(row);
        }
    }
}
