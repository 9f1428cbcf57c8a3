import QtQuick 2.15
import QRVWindow 1.0
import qrv.app 1.0
import "qrc:/Brix/qml/POI"
import "qrc:/common/qml/Components/Dialogs"
import "qrc:/common/qml/SDKControlElements"

// What the chart tools open at a point of the chart. It has the scene's geometry, so their points apply as they are.
Item {
    id: popups

    readonly property var chartModeTools: [QRVWindow.ViewingState, QRVWindow.ERBLState, QRVWindow.ZoomToolState,
        QRVWindow.ObjectinspectorState, QRVWindow.POIState, QRVWindow.ARPAState]
    readonly property var radarModeTools: [QRVWindow.ViewingState, QRVWindow.ObjectinspectorState, QRVWindow.ERBLState,
        QRVWindow.ARPAState]

    function chooseTool(tool) {
        if (touchRectMenu.currentStateType === QRVWindow.UserMarkerState)
            rightLayout.closeWidget();
        if (tool === QRVWindow.UserMarkerState)
            rightLayout.openWidget("Markers", true);
        sdkView.activateState(tool);
        touchRectMenu.currentStateType = tool;
        touchRectMenu.visible = false;
    }

    Connections {
        target: sdkView

        function onOpenRadialMenu(pos) { touchRectMenu.openInCoords(pos.x, pos.y); }
        function onCloseRadialMenu() { touchRectMenu.close(); }
        function onShowObjectSelectionMenu(pos, elements) { selectionMenu.open(pos.x + 20 * sf, pos.y, elements); }
        function onCloseObjectSelectionMenu() { selectionMenu.close(); }
        function onHideCustomButton() { customButton.visible = false; }
        function onShowPoiEditWidget(pos, number) { poiMapWidget.show(pos.x, pos.y, number); }
        function onBasementShowed() { poiMapWidget.hide(); }

        function onShowCustomButton(pos, text) {
            customButton.text = text;
            customButton.showAt(pos.x, pos.y);
        }
    }

    Connections {
        target: AppModeManager

        function onAppModeChanged(mode) {
            touchRectMenu.buttons = mode === AppModes.Radar ? popups.radarModeTools : popups.chartModeTools;
        }
    }

    Connections {
        target: Targets

        function onSetAISActivateVisible(activate, x, y, foid, visible) {
            aisButton.activate = activate;
            aisButton.foid = foid;
            if (visible)
                aisButton.showAt(x - aisButton.width / 2, y - aisButton.height / 2 - 30);
            else
                aisButton.visible = false;
        }
    }

    RadialStateMenu {
        id: touchRectMenu
        objectName: "radialMenu"
        maxHeight: 230 * sf
        buttons: popups.chartModeTools
        onSelectedState: popups.chooseTool(stateType)
    }

    ContextMenu {
        id: selectionMenu
        objectName: "objectSelectionMenu"
        parentWidth: popups.width
        parentHeight: popups.height
        onItemPicked: sdkView.objectSelectionMenuSelected(index)
    }

    ChartActionButton {
        id: customButton
        objectName: "customButton"
        text: qsTr("Delete")
        onClicked: sdkView.customButtonClicked()
    }

    ChartActionButton {
        id: aisButton
        objectName: "aisActivateButton"

        property bool activate: true
        property int foid: 0

        text: activate ? qsTr("Activate") : qsTr("Deactivate")
        onClicked: Targets.setTargetActive(foid, activate)
    }

    PoiMapWidget {
        id: poiMapWidget
        objectName: "poiMapWidget"
        onConfirmationNeeded: activateVoyageDialog.open()
        onNumberChanged: activateVoyageDialog.close()
    }

    SimpleDialog {
        id: activateVoyageDialog
        objectName: "activateVoyageDialog"
        title: qsTr("The current active route will be cancelled. Activate the new route anyway?")
        applyText: qsTr("Activate")
        onCancel: close()
        onApply: {
            if (poiMapWidget.number !== -1) {
                Gui.addMessage(POIModel.createRouteToPoi(poiMapWidget.index));
                poiMapWidget.hide();
            }
            close();
        }
    }
}
