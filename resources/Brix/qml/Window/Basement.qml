import QtQuick 2.15
import qrv.settings 1.3

// The large panel over the chart: hidden, showing one widget, or pushed out of sight with its widget kept.
PageStack {
    objectName: "basement"

    readonly property string basementWidgetObjectName: currentName
    readonly property bool isMaxSize: true
    property bool isMinimized: false

    function showBasementWidget(name, forceOpen = false) {
        Settings.Common.setCommonData(CommonData.OPENED_BASEMENT_WIDGET, name);
        if (name === "Markers" || (name === "Routes" && _routesAreListed())) {
            rightLayout.openWidget(name);
        } else if (has(name)) {
            rightLayout.closeWidget();
            show(name);
            leftLayout.fold();
            reopen();
        }
    }

    function reopen() {
        isMinimized = false;
        sdkView.basementShowed();
    }

    function minimize() {
        sceneFBO.forceActiveFocus();
        virtKbd.finishClosing();
        isMinimized = true;
    }

    function close() {
        Settings.Common.setCommonData(CommonData.OPENED_BASEMENT_WIDGET, "");
        hideBasement();
    }

    function hideBasement() {
        const rightPage = rightLayout.rightLayoutWidgetObjectName;
        rightLayout.closeWidget();
        if (rightPage === "Markers")
            return;
        if (currentName === "alertsWidget")
            AlertModel.clearHighlightHazard();
        else if (currentName === "ObjectInfo")
            ObjectTreeModel.clearHighlight();
        clear();
        isMinimized = false;
    }

    // The plain list of routes belongs in the right panel, where the chart stays in view.
    function _routesAreListed() {
        return !RoutesEditModel.isEditing() && RoutesListModel.widgetMode === 0;
    }

    y: isMinimized ? parent.height : 0

    LazyPage { objectName: "alertsWidget"; source: "qrc:/common/qml/AlertsManager/AlertsWidget.qml" }
    LazyPage { objectName: "SencWidget"; source: "qrc:/common/qml/SencWidget/SencWidget.qml" }
    LazyPage { objectName: "Routes"; source: "qrc:/Brix/qml/Routes/RoutesWidget.qml" }
    LazyPage { objectName: "Radar"; source: "qrc:/common/qml/Radar/Radar.qml" }
    LazyPage { objectName: "Logbook"; source: "qrc:/Brix/qml/LogbookWidget/LogbookWidget.qml" }
    LazyPage { objectName: "ObjectInfo"; source: "qrc:/common/qml/ObjectInfo/ObjectInfoWidget.qml" }
    LazyPage { objectName: "Help"; source: "qrc:/common/qml/Help/HelpWidget.qml" }
    LazyPage { objectName: "Settings"; source: "qrc:/common/qml/Settings/SettingsWidget.qml" }
    LazyPage { objectName: "POI"; source: "qrc:/Brix/qml/POI/POIWidget.qml" }
    LazyPage {
        objectName: "OperationalSettings"
        source: "qrc:/common/qml/Settings/OrdaneSettingsPages/OperationalSettings.qml"
    }
    LazyPage { objectName: "TargetsTableWidget"; source: "qrc:/common/qml/TargetsTable/TargetsTableWidget.qml" }
}
