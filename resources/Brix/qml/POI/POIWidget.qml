import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/common/qml/Components"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/LogbookWidget/Components"

// The list of the points of interest.
Rectangle {
    id: panel

    // In the order of their selection, so the first is the anchor of a range.
    property var selectedRows: []
    property bool multiselection: false

    function select(row) {
        if (!multiselection)
            selectedRows = [row];
        else if (!selectedRows.includes(row))
            selectedRows = selectedRows.concat(row);
    }

    function _rowClicked(row, modifiers) {
        forceActiveFocus();
        if (modifiers & (Qt.ShiftModifier | Qt.ControlModifier))
            multiselection = true;

        if ((modifiers & Qt.ShiftModifier) && selectedRows.length > 0) {
            const anchor = selectedRows[0];
            selectedRows = Array.from({ length: Math.abs(row - anchor) + 1 }, (_, i) => anchor + i * Math.sign(row - anchor));
        } else if (multiselection && selectedRows.includes(row)) {
            selectedRows = selectedRows.filter(other => other !== row);
        } else {
            select(row);
        }
    }

    function _goTo(row, number) {
        select(row);
        if (VoyageProcessor.isVoyageActivated) {
            confirmation.number = number;
            confirmation.open();
        } else {
            POIModel.createRouteToPoi(row);
        }
    }

    function _followVisibility() {
        selectedRows = [];
        multiselection = false;
        if (visible)
            POIModel.refresh("", "", 0);
    }

    color: styles.bottomWidget.colorBackground

    onVisibleChanged: _followVisibility()
    Component.onCompleted: _followVisibility()

    Connections {
        target: POIModel

        function onSelectRow(row) {
            panel.selectedRows = row >= 0 ? [row] : [];
            if (row >= 0)
                list.positionViewAtIndex(row, ListView.Beginning);
        }
    }

    Item {
        anchors.fill: parent
        enabled: !confirmation.visible

        PanelTitleBar {
            id: topBar
            title: qsTr("POI")
        }

        ListView {
            id: list
            objectName: "poiList"
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: bottomBar.top }
            // The room stays free, so that the buttons do not move from under the finger when a row is selected.
            anchors.rightMargin: details.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: POIModel

            ScrollBar.vertical: ThemedScrollBar {}

            delegate: PoiRow {
                width: list.width
                selected: panel.selectedRows.includes(index)
                onClicked: panel._rowClicked(index, modifiers)
                onRouteRequested: panel._goTo(index, model.numberRole)
                onEditingStarted: {
                    panel.select(index);
                    list.positionViewAtIndex(index, ListView.Contain);
                }
                onVisibilityToggled: {
                    panel.select(index);
                    POIModel.setPOIVisibility(shown, panel.selectedRows);
                }
                onCenterRequested: {
                    panel.select(index);
                    POIModel.centerByMark(index);
                    sdkView.hideBasementWidget();
                }
            }
        }

        MarkDetails {
            id: details
            anchors { right: parent.right; top: topBar.bottom; bottom: bottomBar.top }
            width: Math.min(340 * sf, panel.width / 4)
            logbook: POIModel
            row: panel.selectedRows.length === 1 ? panel.selectedRows[0] : -1
        }

        ShowInfoVimera {
            objectName: "poiInfo"
            anchors.bottom: bottomBar.top
            target: POIModel
        }

        Rectangle {
            id: bottomBar
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.round(46 * sf)
            color: styles.bottomWidget.colorBarBackground

            Row {
                x: 8 * sf
                anchors.verticalCenter: parent.verticalCenter
                spacing: 14 * sf

                BarButtonVimera {
                    objectName: "poiSelect"
                    enabled: list.count > 0
                    press: panel.multiselection
                    text: qsTr("Select") + (panel.multiselection ? " (" + panel.selectedRows.length + ")" : "")
                    onClicked: {
                        panel.multiselection = !panel.multiselection;
                        if (!panel.multiselection)
                            panel.selectedRows = [];
                    }
                }

                BarButtonVimera {
                    objectName: "poiDelete"
                    enabled: panel.selectedRows.length > 0
                    text: qsTr("Delete")
                    onClicked: {
                        POIModel.deletePoints(panel.selectedRows);
                        panel.selectedRows = [];
                    }
                }
            }
        }
    }

    SimpleDialog {
        id: confirmation

        property int number: -1

        objectName: "poiConfirmation"
        title: qsTr("The current active route will be cancelled. Activate the new route anyway?")
        applyText: qsTr("Activate")
        onApply: {
            POIModel.showInfo(POIModel.createRouteToPoi(POIModel.getIndexByNumber(number)));
            close();
        }
        onCancel: close()
    }
}
