import QtQuick 2.15
import "qrc:/common/qml/Routes/Internal"
import "qrc:/common/qml/Routes/Internal/RouteMode.js" as Mode

// The full set of route pages, of which the route list's mode chooses one.
Item {
    id: widget

    property int exportRouteIndex: -1
    readonly property int _mode: RoutesListModel.widgetMode
    readonly property bool _editsOnChart: visible && (_mode === Mode.planning || _mode === Mode.eventMarks)
    readonly property int _viewingTool: 1
    readonly property int _routeTool: 2

    on_EditsOnChartChanged: sdkView.activateState(_editsOnChart ? _routeTool : _viewingTool)
    onVisibleChanged: if (!visible) RoutesEditModel.btnShowDangersClicked(-1)
    Component.onDestruction: if (_editsOnChart && sdkView) sdkView.activateState(_viewingTool)

    Loader {
        id: loader
        anchors.fill: parent
        source: (Mode.pages[widget._mode] || Mode.pages[Mode.table]) + ".qml"
        onLoaded: if (widget._mode === Mode.exporting) item.routeIndex = widget.exportRouteIndex
    }

    InfoBar { target: RoutesListModel }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true

        function onExportRequested(row) {
            widget.exportRouteIndex = row;
            RoutesListModel.setWidgetMode(Mode.exporting);
        }
    }
}
