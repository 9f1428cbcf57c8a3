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
    property var tools: chartModeTools
    property int currentTool: -1

    function chooseTool(tool) {
        if (currentTool === QRVWindow.UserMarkerState)
            rightLayout.closeWidget();
        if (tool === QRVWindow.UserMarkerState)
            rightLayout.openWidget("Markers", true);
        sdkView.activateState(tool);
        currentTool = tool;
        touchRectMenu.made.visible = false;
    }

    // A popup is made the first time it is asked for, and kept: most are never opened during a voyage.
    component OnDemand: QtObject {
        property Component component
        property Item made: null

        function get() {
            if (!made)
                made = component.createObject(popups);
            return made;
        }
    }

    Connections {
        target: sdkView

        function onOpenRadialMenu(pos) { touchRectMenu.get().openInCoords(pos.x, pos.y); }
        function onCloseRadialMenu() { if (touchRectMenu.made) touchRectMenu.made.close(); }
        function onShowObjectSelectionMenu(pos, elements) {
            selectionMenu.get().open(pos.x + 20 * sf, pos.y, elements);
        }
        function onCloseObjectSelectionMenu() { if (selectionMenu.made) selectionMenu.made.close(); }
        function onHideCustomButton() { if (customButton.made) customButton.made.visible = false; }
        function onShowPoiEditWidget(pos, number) { poiMapWidget.get().show(pos.x, pos.y, number); }
        function onBasementShowed() { if (poiMapWidget.made) poiMapWidget.made.hide(); }

        function onShowCustomButton(pos, text) {
            const button = customButton.get();
            button.text = text;
            button.showAt(pos.x, pos.y);
        }
    }

    Connections {
        target: AppModeManager

        function onAppModeChanged(mode) {
            popups.tools = mode === AppModes.Radar ? popups.radarModeTools : popups.chartModeTools;
        }
    }

    Connections {
        target: Targets

        function onSetAISActivateVisible(activate, x, y, foid, visible) {
            if (!visible) {
                if (aisButton.made)
                    aisButton.made.visible = false;
                return;
            }
            const button = aisButton.get();
            button.activate = activate;
            button.foid = foid;
            button.showAt(x - button.width / 2, y - button.height / 2 - 30);
        }
    }

    OnDemand {
        id: touchRectMenu
        component: RadialStateMenu {
            objectName: "radialMenu"
            maxHeight: 230 * sf
            buttons: popups.tools
            currentStateType: popups.currentTool
            onSelectedState: popups.chooseTool(stateType)
        }
    }

    OnDemand {
        id: selectionMenu
        component: ContextMenu {
            objectName: "objectSelectionMenu"
            parentWidth: popups.width
            parentHeight: popups.height
            onItemPicked: sdkView.objectSelectionMenuSelected(index)
        }
    }

    OnDemand {
        id: customButton
        component: ChartActionButton {
            objectName: "customButton"
            text: qsTr("Delete")
            onClicked: sdkView.customButtonClicked()
        }
    }

    OnDemand {
        id: aisButton
        component: ChartActionButton {
            objectName: "aisActivateButton"

            property bool activate: true
            property int foid: 0

            text: activate ? qsTr("Activate") : qsTr("Deactivate")
            onClicked: Targets.setTargetActive(foid, activate)
        }
    }

    OnDemand {
        id: poiMapWidget
        component: PoiMapWidget {
            objectName: "poiMapWidget"
            onConfirmationNeeded: activateVoyageDialog.open()
            onNumberChanged: activateVoyageDialog.close()
        }
    }

    SimpleDialog {
        id: activateVoyageDialog
        objectName: "activateVoyageDialog"
        title: qsTr("The current active route will be cancelled. Activate the new route anyway?")
        applyText: qsTr("Activate")
        onCancel: close()
        onApply: {
            const card = poiMapWidget.made;
            if (card && card.number !== -1) {
                Gui.addMessage(POIModel.createRouteToPoi(card.index));
                card.hide();
            }
            close();
        }
    }
}
